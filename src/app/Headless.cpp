#include "app/Headless.h"

#include "app/HeadlessText.h"
#include "app/ScratchDataFolder.h"
#include "app/level/LevelScene.h"
#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "game/levels/CurrentLevel.h"

#include <cstdio>
#include <memory>

namespace App {

int RunHeadless(const Options& o)
{
    std::unique_ptr<ScratchDataFolder> scratch;
    if (o.dataDir.empty()) {
        scratch = std::make_unique<ScratchDataFolder>();
        if (!scratch->Ready()) {
            std::fputs("meadowstep: cannot make a temporary data folder; give one with --data-dir\n", stderr);
            return 1;
        }
    }
    Engine::NullAudioOutput audio;
    Engine::AudioOutput::Install(&audio);
    HeadlessText text;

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
        level = world->play.currentLevel->id.DebugOutput();
        std::vector<Engine::SceneObject*> stack = scene.Roots();
        while (!stack.empty()) {
            Engine::SceneObject* object = stack.back();
            stack.pop_back();
            ++objects;
            for (auto* child : object->Children()) stack.push_back(child);
        }
    }
    Engine::AudioOutput::Install(nullptr);
    std::printf("level %s ran %d frames headless: %d scene objects, %zu sounds played\n", level.c_str(), o.frames,
                objects, audio.oneShots.size());
    return 0;
}

} // namespace App
