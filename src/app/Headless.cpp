/*
 * Plays the level scene frame by frame with null audio and no window, then prints a summary line.
 * Unless a data folder is given, RunHeadless first redirects saving to a scratch folder and
 * returns 1 if none can be made. The back ends come next, then the scene in an inner block, so
 * teardown runs in reverse: scene, back ends, scratch folder.
 */
#include "app/Headless.h"

#include "app/ScratchDataFolder.h"
#include "app/level/LevelScene.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "game/levels/CurrentLevel.h"

#include <cstdio>
#include <optional>

namespace App {

HeadlessBackEnds::HeadlessBackEnds() { Engine::AudioOutput::Install(&audio); }

HeadlessBackEnds::~HeadlessBackEnds() { Engine::AudioOutput::Install(nullptr); }

int RunHeadless(const Options& o)
{
    std::optional<ScratchDataFolder> scratch;
    if (!UseScratchUnlessGiven(!o.dataDir.empty(), scratch)) return 1;
    HeadlessBackEnds backEnds;

    int objects = 0;
    std::string level;
    {
        Engine::Scene scene;
        Engine::InputQueue queue;
        Level::LevelSceneOptions options;
        options.inputQueue = &queue;
        auto world = Level::LevelScene::Build(scene, options);
        if (auto name = ParseLevelName(o.level)) world->play.currentLevel->ChangeTo({name->first, name->second});
        for (int frame = 0; frame < o.frames; ++frame) scene.Update(1.0f / 60.0f);
        // Copied out as text because the world dies with this block.
        level = world->play.currentLevel->id.DebugOutput();
        std::vector<Engine::SceneObject*> stack = scene.Roots();
        while (!stack.empty()) {
            Engine::SceneObject* object = stack.back();
            stack.pop_back();
            ++objects;
            for (auto* child : object->Children()) stack.push_back(child);
        }
    }
    std::printf("level %s ran %d frames headless: %d scene objects, %zu sounds played\n", level.c_str(), o.frames,
                objects, backEnds.audio.oneShots.size());
    return 0;
}

} // namespace App
