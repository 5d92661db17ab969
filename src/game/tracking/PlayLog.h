#pragma once
#include "engine/Ref.h"
#include "framework/levels/LevelId.h"
#include "framework/tracking/AppAnalytics.h"

#include <cstdint>
#include <optional>

namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Persistence {
class Progress;
}

namespace Game::Tracking {

// The game's analytics events: level progress (with the play time of a level's first completion over all its
// attempts), skips, broken levels, and the coin and video extras.
class PlayLog : public Quillon::Tracking::AppAnalytics {
public:
    using LevelId = Quillon::Levels::Core::LevelId;
    static constexpr const char* MENU_MAIN = "main";
    static constexpr const char* MENU_SKIP = "skip";

    Engine::Ref<Persistence::Progress> progress;

    void LevelStarted(const Levels::CurrentLevel& level);
    // Call before progress records the completion.
    void LevelCompleted(const Levels::CurrentLevel& level);
    void LevelSkipped(const LevelId& levelId, const std::string& menu);
    void ReportBrokenLevel(const LevelId& levelId, int movesLeft);
    void CoinHint(const LevelId& levelId) { CustomLevelEvent(levelId, "coin_hint"); }
    void CoinMove(const LevelId& levelId);
    void VideoHint(const LevelId& levelId) { CustomLevelEvent(levelId, "video_hint"); }
    void RateYes(const LevelId& levelId) { CustomLevelEvent(levelId, "rate_yes"); }
    void RateNo(const LevelId& levelId) { CustomLevelEvent(levelId, "rate_no"); }

    static Engine::Json CreateLevelIndexParameter(const LevelId& levelId);
    void CustomLevelEvent(const LevelId& levelId, const std::string& eventName) const;

    // Shared by every instance, as the measured level is one per run.
    static std::int64_t levelStartedTime;
    static std::optional<LevelId> trackedLevelId;
    static bool extraMovePurchased;

protected:
    void Start() override;
};

} // namespace Game::Tracking
