/*
 * Turns this frame's key presses into actions on the level scene and reports most outcomes through
 * one notice label. Update drives it: it dispatches the keys, hides a notice whose time is up and
 * then calls RefreshStats. A hint or a change of level first asks BoardIdle; language, time scale,
 * figures and screenshots act at once. RefreshStats hands the count of the level's states to a
 * worker and picks the result up in a later frame through a future. AddDeveloperTools builds the
 * labels and sets the world that everything else relies on.
 */
#include "app/desktop/DeveloperTools.h"

#include "app/level/LevelScene.h"
#include "app/screens/MenuButtons.h"
#include "app/screens/ScreenKit.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/settings/SettingsMenu.h"
#include "engine/Background.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/services/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageCache.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/ui/Menus.h"
#include "game/characters/CreatureSettings.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelStarter.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "solver/CompactBoard.h"
#include "solver/Solver.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace App::Desktop {

using Engine::KeyCode;

void DeveloperTools::Update(float deltaTime)
{
    // The actions and RefreshStats use world without a check of their own, so none of them may run
    // from here before it is set.
    if (!world) return;
    if (const auto* events = Engine::UI::EventSystem::Current()) {
        for (const Engine::KeyInput& key : events->KeysThisFrame()) {
            if (key.key == KeyCode::F12 && !key.ctrl && !key.alt) Screenshot();
            if (!developer || key.alt) continue;
            if (key.ctrl) {
                if (key.key == KeyCode::PAGE_UP) OpenNeighbourLevel(-1);
                if (key.key == KeyCode::PAGE_DOWN) OpenNeighbourLevel(1);
                // With Ctrl held the plain keys below are skipped: Ctrl+F4 leaves the time scale
                // alone.
                continue;
            }
            switch (key.key) {
            case KeyCode::F2: ShowHint(); break;
            case KeyCode::F3: NextLanguage(); break;
            case KeyCode::F4: NextTimeScale(); break;
            case KeyCode::F10: ToggleStats(); break;
            default: break;
            }
        }
    }
    if (noticeLeft_ > 0.0f) {
        // Counted in real time: a notice of the time scale itself must not linger at a quarter of the speed.
        const float scale = GetScene().TimeScale();
        // At a scale of 0.25, 0.004 s of game time counts as 0.016 s here. A scale of 0 would
        // divide by zero, so the delta is then taken as it is.
        noticeLeft_ -= scale > 0.0f ? deltaTime / scale : deltaTime;
        if (noticeLeft_ <= 0.0f)
            if (auto* n = notice.Get()) n->GetSceneObject().Parent()->SetActive(false);
    }
    // Called even while the figures are hidden, so that the frame time's average is already
    // settled when they are shown.
    RefreshStats(deltaTime);
}

// True while the game menu is the current one and not in transition, no move is under way and the
// input manager is idle. The menus may be missing, which counts as not idle; levelMovement and
// inputManager must exist.
bool DeveloperTools::BoardIdle() const
{
    const auto& w = *world;
    return w.screens.menus && !w.screens.menus->IsTransitioning() && w.screens.menus->CurrentMenu() == w.screens.gameMenu &&
           !w.play.levelMovement->CurrentMove() &&
           w.play.inputManager->GetState() == Game::Levels::InputManager::State::IDLE;
}

void DeveloperTools::ShowHint()
{
    auto* pointers = world->play.pointers;
    // As the hint button: only while a hint is of use.
    if (!BoardIdle() || !pointers || !pointers->ShouldOfferHint()) return;
    pointers->AddHint();
}

void DeveloperTools::NextLanguage()
{
    const auto& all = Quillon::Assets::Language::ALL;
    const auto& current = Quillon::Assets::LanguageCache::GetLanguage();
    // Languages are matched by address, so the current one has to be an element of ALL. The modulo
    // wraps: with three languages, index 2 leads to (2 + 1) % 3 = 0, the first.
    std::size_t at = 0;
    while (at < all.size() && all[at] != &current) ++at;
    const Quillon::Assets::Language& next = *all[(at + 1) % all.size()];
    Quillon::Assets::LanguageCache::ChangeSelectedLanguage(next);
    Say("dev_language", next.isoCode);
}

void DeveloperTools::NextTimeScale()
{
    const float now = GetScene().TimeScale();
    // Compared with a tolerance because the scale is a float. A scale outside the table leaves the
    // index at 3, and (3 + 1) % 3 = 1 brings it back to normal speed.
    std::size_t at = 0;
    while (at < std::size(TIME_SCALES) && std::fabs(TIME_SCALES[at] - now) > 1e-4f) ++at;
    const float next = TIME_SCALES[(at + 1) % std::size(TIME_SCALES)];
    GetScene().SetTimeScale(next);
    // A stream prints the scale briefly, as 0.25 or 4, where std::to_string would give 0.250000.
    std::ostringstream text;
    text << next;
    Say("dev_time_scale", text.str());
}

void DeveloperTools::ToggleStats()
{
    // Showing the figures is also what lets RefreshStats start counting states; until then no
    // solver runs.
    statsShown_ = !statsShown_;
    if (auto* s = stats.Get()) s->GetSceneObject().Parent()->SetActive(statsShown_);
}

void DeveloperTools::OpenNeighbourLevel(int step)
{
    if (!BoardIdle() || world->play.levelStarter->PlaysOwnLevel()) return;
    const auto& packs = world->services.progress->levelPacks;
    const auto id = world->play.currentLevel->id;
    // An unknown pack has 0 levels, which makes the range check below refuse a step past either
    // end of the packs.
    auto count = [&packs](int pack) {
        for (const auto& p : packs)
            if (p.number == pack) return int(p.levelCount);
        return 0;
    };
    Quillon::Levels::Core::LevelId target = id;
    // If pack 1 has 20 levels, a step forward from 1-20 gives 2-1 and a step back from 2-1 gives
    // 1-20. A step back from 1-1 gives level 0 of pack 0, which is refused.
    if (step > 0) target = id.levelNo < count(id.packNo) ? id.Next() : Quillon::Levels::Core::LevelId(id.packNo + 1, 1);
    else target = id.levelNo > 1 ? id.Previous() : Quillon::Levels::Core::LevelId(id.packNo - 1, count(id.packNo - 1));
    if (target.levelNo < 1 || target.levelNo > count(target.packNo)) return;
    // The level buttons' own refusal: a locked level stays shut.
    world->play.levelStarter->StartAsNewLevel(target);
}

void DeveloperTools::Screenshot()
{
    const std::filesystem::path folder = Engine::FileSystem::PicturesFolder();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream name;
    name << "meadowstep-" << std::put_time(&local, "%Y-%m-%d-%H%M%S") << ".png";
    std::filesystem::path path = folder / name.str();
    // The name is exact to the second, so a second picture within it gets a number: the last four
    // characters, the extension, are cut off and "-2.png" is added.
    for (int n = 2; std::filesystem::exists(path) && n < 100; ++n)
        path = folder / (name.str().substr(0, name.str().size() - 4) + "-" + std::to_string(n) + ".png");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The capture completes later, when this component may be gone; the callback therefore holds a
    // Ref and checks it before touching any member.
    Engine::Ref<DeveloperTools> self(this);
    Engine::Services::ScreenCapture::Current().CaptureNextFrame(path.string(), [self, path](const std::string& error) {
        if (!self) return;
        if (error.empty()) {
            Engine::Log::Info("Screenshot - " + path.string());
            self->lastScreenshot_ = path.string();
            self->Say("dev_screenshot_saved", path.filename().string());
        } else {
            Engine::Log::Warning("Screenshot - " + path.string() + ": " + error);
            self->Say("dev_screenshot_failed", error);
        }
    });
}

void DeveloperTools::Say(const std::string& key, const std::string& value)
{
    // Recorded before the label is looked up, so LastNotice also answers when there is no label.
    lastNotice_ = key;
    auto* n = notice.Get();
    if (!n) return;
    n->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key);
    // The text sits inside its dark band, so it is the parent that is shown and hidden. Setting
    // noticeLeft_ below restarts the time for a notice that replaces another.
    n->GetSceneObject().Parent()->SetActive(true);
    n->Populate({value});
    noticeLeft_ = noticeSeconds;
}

void DeveloperTools::RefreshStats(float)
{
    const auto now = std::chrono::steady_clock::now();
    // A zero time point means there is no earlier frame to measure from. The steady clock is used,
    // not the delta passed in, so the time scale does not distort the figure.
    if (lastFrame_.time_since_epoch().count() != 0) {
        const float ms = std::chrono::duration<float, std::milli>(now - lastFrame_).count();
        // A moving average in which the new frame weighs a tenth: an average of 16 ms and a frame
        // of 26 ms give 17 ms. The first measurement is taken whole.
        frameMs_ = frameMs_ == 0.0f ? ms : frameMs_ * 0.9f + ms * 0.1f;
    }
    lastFrame_ = now;
    if (!statsShown_) return;
    using namespace std::chrono_literals;
    const auto& level = world->play.levelStarter->CurrentLevelData();
    const std::string name = world->play.currentLevel->id.DebugOutput() + (world->play.levelStarter->PlaysOwnLevel() ? "*" : "");
    // One count runs at a time. A level opened meanwhile gets its own once the running one has
    // been collected, because statesLevel_ still holds the older name. A level without platforms
    // is not counted.
    if (name != statesLevel_ && !counting_.valid() && !level.blueprint.platforms.empty()) {
        statesLevel_ = name;
        states_.reset();
        // The worker gets copies of the blueprint and settings, so the level may change on the
        // main thread while the solver runs.
        const Game::Levels::LevelBlueprint blueprint = level.blueprint;
        const Solver::CreatureSettings settings = Solver::CreatureSettings::From(
            Game::Characters::CreatureSettings::Load(), world->assets.lc ? world->assets.lc->retreatTravelDistance : 1);
        counting_ = Engine::RunInBackground([blueprint, settings]() -> std::uint64_t {
            try {
                Solver::SolveOptions options;
                // Both limits bound a count on a large level: five million states and 512 MB of
                // memory.
                options.maxStates = 5'000'000;
                options.maxMemoryBytes = std::size_t(512) << 20;
                return Solver::Solve(Solver::CompactLevel::FromBlueprint(blueprint, settings), options).states;
            } catch (const std::exception&) {
                // A standard exception becomes a count of 0 here; otherwise get() would throw it
                // again inside the frame.
                return 0;
            }
        });
    }
    // Waiting for zero seconds only polls, so the frame does not stall. get() leaves the future
    // invalid, which allows the next count to start.
    if (counting_.valid() && counting_.wait_for(0s) == std::future_status::ready) states_ = counting_.get();
    if (auto* s = stats.Get()) {
        std::ostringstream ms;
        ms << std::fixed << std::setprecision(1) << frameMs_;
        // The order has to match the places in the dev_stats text: frame time, level, states.
        s->Populate({ms.str(), name, states_ ? std::to_string(*states_) : std::string("…")});
    }
}

void DeveloperTools::OnDestroy()
{
    // Blocks until a running count has finished, so that the worker does not outlive the
    // component.
    if (counting_.valid()) counting_.wait();
}

DeveloperTools& AddDeveloperTools(Level::LevelScene& world, bool developer)
{
    // Filled in by the builder below, which must have run by the time Instantiate returns: the
    // switch and the return value use the pointer.
    DeveloperTools* tools = nullptr;
    const Screens::ScreenLayout layout = Screens::ScreenLayout::Load("developer");
    Level::LevelScene* w = &world;
    world.scene.Instantiate(Engine::Template{"DeveloperTools", [&](Engine::SceneObject& root) {
        Engine::UI::RectTransform::Of(root).Stretch();
        tools = root.AddComponent<DeveloperTools>();
        tools->world = w;
        tools->developer = developer;
        tools->noticeSeconds = layout.Number(layout.json, "noticeSeconds");
        // Each on a dark band of its own, readable over the board; hidden until there is something to say.
        auto label = [&](const char* name, const char* key, const char* first) {
            Engine::UI::Image& band = Screens::MakePanel(root, name, layout, layout.Element(key));
            // The band lies over the screens and must not catch presses meant for the buttons
            // beneath it.
            band.raycastTarget = false;
            Engine::UI::Text& text = Screens::MakeLabel(band.GetSceneObject(), "Label", layout, layout.Element("text"));
            Engine::UI::RectTransform::Of(text.GetSceneObject()).Stretch();
            auto* filled = text.GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
            filled->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(first);
            band.GetSceneObject().SetActive(false);
            return filled;
        };
        tools->notice = label("DeveloperNotice", "notice", "dev_language");
        tools->stats = label("DeveloperStats", "stats", "dev_stats");
    }}, world.screens.menus ? &world.screens.menus->GetSceneObject() : nullptr);

    if (developer && world.screens.settingsMenu) {
        const Screens::ScreenLayout settings = Screens::ScreenLayout::Load("settings");
        const glm::vec4 on = settings.Color(settings.Element("developerButton"), "onColor");
        const glm::vec4 off = settings.Color(settings.Element("developerButton"), "color");
        // The switch hangs under the settings menu, not under the tools, so its listener checks
        // that the tools still exist.
        Engine::Ref<DeveloperTools> ref(tools);
        Engine::UI::Button* made = nullptr;
        world.scene.Instantiate(Engine::Template{"DeveloperSwitch", [&](Engine::SceneObject& root) {
            Engine::UI::RectTransform::Of(root).Stretch();
            made = &Screens::MakeMenuButton(root, "DeveloperButton", settings, settings.Element("developerButton"), "dev_tools",
                                            world.services.fx, {});
        }}, &world.screens.settingsMenu->GetSceneObject());
        Engine::Ref<Engine::UI::Image> image(made->GetSceneObject().GetComponent<Engine::UI::Image>());
        // The switch is made only when the tools start switched on, hence the "on" colour to begin
        // with.
        image->color = on;
        made->onClick.AddListener([ref, image, on, off] {
            if (!ref) return;
            ref->developer = !ref->developer;
            if (image) image->color = ref->developer ? on : off;
        });
    }
    return *tools;
}

} // namespace App::Desktop
