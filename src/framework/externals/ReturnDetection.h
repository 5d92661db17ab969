#pragma once
#include "framework/ui/Callback.h"

namespace Quillon::Externals {

// Notices the player's return after the game sent them elsewhere (the store, a social network): the first
// resume after an opening invokes the callback once, and nothing more until the next opening.
class ReturnDetection {
public:
    enum class State { IDLE = 0, CLICKED = 1 };

    // Called when the link is opened; a second opening before the return replaces the callback.
    void Opened(Data::Events::Callback successCallback);
    void OnApplicationPause(bool paused);
    State GetState() const { return state; }

private:
    State state = State::IDLE;
    Data::Events::Callback successCallback;
};

} // namespace Quillon::Externals
