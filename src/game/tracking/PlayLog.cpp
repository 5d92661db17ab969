/*
 * Reports play events by name with small JSON parameters. LevelStarted leaves the start time and
 * level in static members, from which LevelCompleted works out the seconds played. LevelCompleted
 * must run before progress records the level as completed, or it reports nothing.
 */
#include "game/tracking/PlayLog.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/items/Times.h"
#include "game/levels/CurrentLevel.h"
#include "game/persistence/Progress.h"

namespace Game::Tracking {

std::int64_t PlayLog::levelStartedTime = 0;
std::optional<PlayLog::LevelId> PlayLog::trackedLevelId;
bool PlayLog::extraMovePurchased = false;

namespace {
constexpr std::int64_t TICKS_PER_SECOND = 10000000LL;
}

void PlayLog::Start() { Engine::Log::Info("Analytics - " + GetSceneObject().Name()); }

Engine::Json PlayLog::CreateLevelIndexParameter(const LevelId& levelId)
{
    return Engine::Json{{"level_index", levelId.AnalyticsIndex()}};
}

void PlayLog::CustomLevelEvent(const LevelId& levelId, const std::string& eventName) const
{
    Report(eventName, CreateLevelIndexParameter(levelId));
}

void PlayLog::LevelStarted(const Levels::CurrentLevel& level)
{
    if (!isEnabled) return;
    // A restart leaves the clock running, so the reported time covers all attempts since the first
    // start.
    if (progress && !progress->IsLevelCompleted(level.id) && level.restarts == 0) {
        levelStartedTime = Quillon::Data::Time::Times::Now();
        trackedLevelId = level.id;
    }
    extraMovePurchased = false;
}

void PlayLog::LevelCompleted(const Levels::CurrentLevel& level)
{
    if (!isEnabled || !progress || progress->IsLevelCompleted(level.id)) return;
    Engine::Json parameters{{"skipped", 0}, {"restarts", level.restarts}};
    // Time is left out when the clock belongs to another level. Integer division drops fractions:
    // 25000000 ticks give 2 seconds.
    if (trackedLevelId && *trackedLevelId == level.id)
        parameters["time"] = (Quillon::Data::Time::Times::Now() - levelStartedTime) / TICKS_PER_SECOND;
    Report(std::to_string(level.id.AnalyticsIndex()), parameters);
    Engine::Log::Info("Working fine level complete");
}

void PlayLog::LevelSkipped(const LevelId& levelId, const std::string& menu)
{
    const std::string name = std::to_string(levelId.AnalyticsIndex());
    Report(name, Engine::Json{{"menu", menu}});
    Report(name, Engine::Json{{"skipped", 1}});
}

void PlayLog::ReportBrokenLevel(const LevelId& levelId, int movesLeft)
{
    // Nothing is reported once an extra move was bought; LevelStarted clears that flag while
    // logging is enabled.
    if (movesLeft <= 0 || extraMovePurchased) return;
    Report("Level Broken", Engine::Json{{"level_index", levelId.AnalyticsIndex()}, {"moves_left", movesLeft}});
}

void PlayLog::CoinMove(const LevelId& levelId)
{
    extraMovePurchased = true;
    CustomLevelEvent(levelId, "coin_move");
}

} // namespace Game::Tracking
