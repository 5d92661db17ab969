#pragma once
// The whole level scene, headless, over level files written by the test: pointer events go through the engine's
// event system, frames advance at 1/60 s, sounds land in a null audio output under their field names.
#include "app/level/LevelScene.h"
#include "app/screens/welcome/WelcomeScreen.h"
#include "engine/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "framework/data/Direction.h"
#include "framework/levels/LevelId.h"
#include "framework/ui/Menus.h"
#include "game/audio/GameFx.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/LevelPopulator.h"
#include "game/levels/LevelStarter.h"
#include "game/levels/MovesLeft.h"
#include "game/slots/Slot.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace PlayTests {

using Quillon::Data::Spatial::Direction;
using Quillon::Levels::Core::LevelId;

// Every clip field of the sound set, named as the field, so a test reads which ones played.
inline void NameEveryClip(Game::Audio::GameFx& fx)
{
    auto clip = [](const char* name) {
        auto c = std::make_shared<Engine::AudioClip>();
        c->name = name;
        c->samples.assign(8, 0);
        return c;
    };
#define MEADOW_CLIP(field) fx.field = clip(#field)
    MEADOW_CLIP(allLevelsCompleted); MEADOW_CLIP(bounce); MEADOW_CLIP(button); MEADOW_CLIP(characterSelected);
    MEADOW_CLIP(coinIncrease); MEADOW_CLIP(fall); MEADOW_CLIP(fireworks); MEADOW_CLIP(flyBumblebee);
    MEADOW_CLIP(flyButterfly); MEADOW_CLIP(goalReached); MEADOW_CLIP(hatch); MEADOW_CLIP(hint); MEADOW_CLIP(jump);
    MEADOW_CLIP(land); MEADOW_CLIP(levelCompleted); MEADOW_CLIP(outOfMoves); MEADOW_CLIP(pushed); MEADOW_CLIP(stop);
    MEADOW_CLIP(takeOff); MEADOW_CLIP(undo); MEADOW_CLIP(walkSnail); MEADOW_CLIP(walkLadybug); MEADOW_CLIP(walkSpider);
    MEADOW_CLIP(walkCaterpillar); MEADOW_CLIP(walkBeetle); MEADOW_CLIP(walkCockroach); MEADOW_CLIP(crawlCockroach);
#undef MEADOW_CLIP
}

// A resource folder (the shipped configuration plus the test's level files) and a data folder of its own.
class TempWorld {
public:
    TempWorld()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "meadowstep-play-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        std::filesystem::create_directories(root_ / "resources");
        std::filesystem::create_directories(root_ / "data");
        for (const char* folder : {"config", "texts"})
            std::filesystem::copy(std::filesystem::path(MEADOWSTEP_TEST_DATA) / folder, root_ / "resources" / folder,
                                  std::filesystem::copy_options::recursive);
        previousResources_ = Engine::Resources::Root();
        previousData_ = Engine::FileSystem::DataFolder();
        Engine::Resources::SetRoot(root_ / "resources");
        Engine::FileSystem::SetDataFolder(root_ / "data");
    }
    ~TempWorld()
    {
        Engine::Resources::SetRoot(previousResources_);
        Engine::FileSystem::SetDataFolder(previousData_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempWorld(const TempWorld&) = delete;
    TempWorld& operator=(const TempWorld&) = delete;

    void WriteLevel(const LevelId& id, const std::string& json) const
    {
        const auto dir = root_ / "resources" / "Levels" / std::to_string(id.packNo);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (std::to_string(id.levelNo) + ".json")) << json;
    }

private:
    std::filesystem::path root_;
    std::filesystem::path previousResources_;
    std::filesystem::path previousData_;
};

// A level file from rows of tokens, north row first: '.' platform, 'G' goal, '_' nothing; then optionally a
// creature letter (S snail, P spider, H grasshopper, L ladybug, B butterfly, U bumblebee, C caterpillar, E beetle,
// R cockroach) or 'o' + letter for an egg. The last row's first token is cell (1, 1).
inline std::string LevelJson(const std::vector<std::string>& rows, const std::string& solution = "",
                             int pointerCount = 0, const std::string& walls = "")
{
    static const std::map<char, int> types = {{'S', 0}, {'P', 1}, {'H', 2}, {'L', 3}, {'B', 4},
                                              {'U', 5}, {'C', 6}, {'E', 7}, {'R', 8}};
    std::string platforms, characters, eggs;
    auto add = [](std::string& list, const std::string& item) { list += (list.empty() ? "" : ", ") + item; };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int z = int(rows.size() - r);
        std::size_t pos = 0;
        int x = 1;
        const std::string& row = rows[r];
        while (pos < row.size()) {
            while (pos < row.size() && row[pos] == ' ') ++pos;
            if (pos >= row.size()) break;
            std::size_t end = row.find(' ', pos);
            if (end == std::string::npos) end = row.size();
            const std::string token = row.substr(pos, end - pos);
            pos = end;
            const std::string cell = "\"x\": " + std::to_string(x) + ", \"z\": " + std::to_string(z);
            if (token[0] != '_')
                add(platforms, "{" + cell + ", \"goal\": " + (token[0] == 'G' ? "true" : "false") + "}");
            if (token.size() >= 2 && token[1] == 'o')
                add(eggs, "{" + cell + ", \"characterType\": " + std::to_string(types.at(token.size() > 2 ? token[2] : 'S')) + "}");
            else if (token.size() >= 2)
                add(characters, "{" + cell + ", \"type\": " + std::to_string(types.at(token[1])) + "}");
            ++x;
        }
    }
    return "{\"platforms\": [" + platforms + "], \"walls\": [" + walls + "], \"characters\": [" + characters +
           "], \"eggs\": [" + eggs + "], \"metadata\": {\"solutionString\": \"" + solution +
           "\", \"pointerCount\": " + std::to_string(pointerCount) + "}}";
}

class LevelHarness {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    TempWorld world;
    Engine::Scene scene;
    Engine::InputQueue queue;
    Engine::NullAudioOutput audio;
    std::vector<std::string> analytics;
    std::unique_ptr<App::Level::LevelScene> level;

    LevelHarness() { Engine::AudioOutput::Install(&audio); }
    ~LevelHarness()
    {
        scene.Clear();
        Engine::AudioOutput::Install(nullptr);
    }

    // Builds the scene with the level current and runs the first frame (the level starts in it).
    void Start(const LevelId& id = LevelId(1, 1))
    {
        App::Level::LevelSceneOptions options;
        options.inputQueue = &queue;
        options.configureFx = NameEveryClip;
        options.analytics = [this](const std::string& e) { analytics.push_back(e); };
        level = App::Level::LevelScene::Build(scene, options);
        level->play.currentLevel->ChangeTo(id);
        scene.Update(FRAME);
        // The game opens on the welcome screen: play, as a player would, and let the screen slide away.
        if (App::Screens::PressPlayOnWelcome(*level))
            for (int i = 0; i < 600 && level->screens.menus->IsTransitioning(); ++i) scene.Update(FRAME);
        audio.oneShots.clear();
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) scene.Update(FRAME);
    }
    // Frames until the driver has no current move (at most ten seconds).
    void UntilControl()
    {
        for (int i = 0; i < 600 && level->play.levelMovement->CurrentMove(); ++i) scene.Update(FRAME);
    }
    // Frames until nothing moves any more, lingering moves and screen changes included.
    void Settle()
    {
        for (int i = 0; i < 900; ++i) {
            if (!level->play.levelMovement->CurrentMove() && level->play.levelMovement->LingeringMoves().empty() &&
                !level->screens.menus->IsTransitioning())
                return;
            scene.Update(FRAME);
        }
    }

    glm::vec2 Screen(float x, float z) const { return level->WorldToScreen(glm::vec3(x, 0.0f, z)); }
    // Down on the cell, a drag of `travel` cells towards the direction, up; delivered in the next frame.
    void QueueSwipe(int x, int z, const Direction& d, float travel = 0.6f)
    {
        queue.PointerDown(Screen(float(x), float(z)));
        queue.PointerMove(Screen(float(x) + float(d.x) * travel, float(z) + float(d.z) * travel));
        queue.PointerUp(Screen(float(x) + float(d.x) * travel, float(z) + float(d.z) * travel));
    }
    void Swipe(int x, int z, const Direction& d, float travel = 0.6f)
    {
        QueueSwipe(x, z, d, travel);
        scene.Update(FRAME);
    }

    Game::Slots::Slot* At(int x, int z) const
    {
        const auto& grid = level->play.populator->Grid();
        return grid.at(std::size_t(x)).at(std::size_t(z));
    }
    Game::Characters::Character* CharacterAt(int x, int z) const { return At(x, z)->GetCharacter(); }
    Game::Levels::InputManager::State InputState() const { return level->play.inputManager->GetState(); }
    int MovesLeft() const { return level->gameScreen.movesLeft->GetMovesLeft(); }
    Quillon::UI::Core::Menu* Current() const { return level->screens.menus->CurrentMenu(); }
    bool Played(const std::string& clip) const
    {
        for (const auto& name : audio.oneShots)
            if (name == clip) return true;
        return false;
    }
    int Count(const std::string& clip) const
    {
        int n = 0;
        for (const auto& name : audio.oneShots) n += name == clip;
        return n;
    }
};

} // namespace PlayTests
