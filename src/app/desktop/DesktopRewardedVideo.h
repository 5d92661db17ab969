#pragma once
#include "engine/services/RewardedVideo.h"

namespace App::Desktop {

// The desktop shows no advertising: the video choice is always there, and a video hint is granted from the
// regenerating free charges without watching anything.
class DesktopRewardedVideo : public Engine::Services::RewardedVideo {
public:
    bool IsVideoAvailable() const override { return true; }

    static DesktopRewardedVideo& Shared()
    {
        static DesktopRewardedVideo instance;
        return instance;
    }
};

} // namespace App::Desktop
