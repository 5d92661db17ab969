#include "framework/externals/ReturnDetection.h"

#include <utility>

namespace Quillon::Externals {

void ReturnDetection::Opened(Data::Events::Callback callback)
{
    successCallback = std::move(callback);
    state = State::CLICKED;
}

void ReturnDetection::OnApplicationPause(bool paused)
{
    if (paused || state != State::CLICKED) return;
    // Cleared before the call, so a callback that opens the link again arms a fresh detection.
    Data::Events::Callback callback = std::move(successCallback);
    successCallback = nullptr;
    state = State::IDLE;
    if (callback) callback();
}

} // namespace Quillon::Externals
