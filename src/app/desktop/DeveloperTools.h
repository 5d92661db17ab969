#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <string>

namespace Engine::UI {
class Image;
}
namespace Quillon::Assets {
class LocalizedTemplateText;
}
namespace App::Level {
class LevelScene;
}

namespace App::Desktop {

// The keys of a level designer at work, on with --developer (and the settings' switch it shows): F2 shows the next
// moves of the level's solution as the hint pointer without charge, F3 changes to the next language, F4 steps the
// time scale through 0.25, 1 and 4, F10 shows the frame time and the level's states, Ctrl+Page Up and Page Down
// open the previous and next level. F12 saves a screenshot into the pictures folder in every build. Each asks
// what the buttons ask: nothing while a screen slides, a move plays or a swipe is half done.
class DeveloperTools : public Engine::Component {
public:
    static constexpr float TIME_SCALES[] = {0.25f, 1.0f, 4.0f};

    Level::LevelScene* world = nullptr;
    bool developer = false;
    float noticeSeconds = 2.5f;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> notice;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> stats;

    void ShowHint();
    void NextLanguage();
    void NextTimeScale();
    void ToggleStats();
    void OpenNeighbourLevel(int step);
    void Screenshot();

    bool StatsShown() const { return statsShown_; }
    const std::string& LastNotice() const { return lastNotice_; }
    const std::string& LastScreenshot() const { return lastScreenshot_; }

protected:
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    // The board takes a designer's keys only where a button would take a press.
    bool BoardIdle() const;
    void Say(const std::string& key, const std::string& value);
    void RefreshStats(float deltaTime);

    bool statsShown_ = false;
    float noticeLeft_ = 0.0f;
    float frameMs_ = 0.0f;
    std::string lastNotice_;
    std::string lastScreenshot_;
    std::string statesLevel_;
    std::optional<std::uint64_t> states_;
    std::future<std::uint64_t> counting_;
    std::chrono::steady_clock::time_point lastFrame_{};
};

} // namespace App::Desktop

namespace App::Desktop {

// The developer tools over every screen (their notice and the F10 figures, laid out by
// data/config/screens/developer.json); with `developer`, the settings screen shows their switch.
DeveloperTools& AddDeveloperTools(Level::LevelScene& world, bool developer);

} // namespace App::Desktop
