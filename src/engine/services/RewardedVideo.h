#pragma once

namespace Engine::Services {

// The rewarded-video question of the platform: may a video be offered right now? The hint choices ask it each
// time they open and show the video choice only on a yes.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual bool IsVideoAvailable() const = 0;
};

// For tests: answers what it is told.
class NullRewardedVideo : public RewardedVideo {
public:
    explicit NullRewardedVideo(bool answer = false) : available(answer) {}
    bool available;
    bool IsVideoAvailable() const override { return available; }
};

} // namespace Engine::Services
