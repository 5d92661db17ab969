#include "app/audio/Sounds.h"
#include "engine/Scene.h"
#include "game/audio/GameFx.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

int Peak(const Engine::AudioClip& clip)
{
    int peak = 0;
    for (auto s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(Sounds, EveryEffectHasAShortAudibleClipThatDoesNotClip)
{
    Engine::Scene scene;
    Engine::SceneObject* object = scene.CreateObject("Fx");
    object->AddComponent<Engine::AudioSource>();
    auto* fx = object->AddComponent<Game::Audio::GameFx>();
    App::Audio::ConfigureFx(*fx);
    for (const auto* clip : {&fx->allLevelsCompleted, &fx->bounce, &fx->button, &fx->characterSelected,
                             &fx->coinIncrease, &fx->fall, &fx->fireworks, &fx->flyBumblebee, &fx->flyButterfly,
                             &fx->goalReached, &fx->hatch, &fx->hint, &fx->jump, &fx->land, &fx->levelCompleted,
                             &fx->outOfMoves, &fx->pushed, &fx->stop, &fx->takeOff, &fx->undo, &fx->walkSnail,
                             &fx->walkLadybug, &fx->walkSpider, &fx->walkCaterpillar, &fx->walkBeetle,
                             &fx->walkCockroach, &fx->crawlCockroach}) {
        ASSERT_NE(*clip, nullptr);
        const auto& c = **clip;
        EXPECT_GT(c.Length(), 0.03f) << c.name;
        EXPECT_LT(c.Length(), 2.0f) << c.name;
        EXPECT_GT(Peak(c), 1000) << c.name << " is silent";
        EXPECT_LE(Peak(c), 30000) << c.name;
    }
}

} // namespace
