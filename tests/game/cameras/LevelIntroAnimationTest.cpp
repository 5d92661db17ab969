/*
 * Checks the opening of a level, where platforms, creatures and walls grow from nothing in a wave
 * along x + z. The fixture builds a small board with the level populator, and the tests follow the
 * numbers from there: the span of x + z over the board, the delay a position gets within that
 * span, and the scale animations that are started with those delays. The random part of the delay
 * is pinned to one value, so the delays can be compared exactly.
 */
#include "engine/Random.h"
#include "engine/Scene.h"
#include "framework/animation/ScaleAnimation.h"
#include "game/assets/PlaceholderTemplates.h"
#include "game/cameras/LevelIntroAnimation.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/levels/LevelPopulator.h"

#include <gtest/gtest.h>

using namespace Game::Levels;
using Game::Cameras::LevelIntroAnimation;
using Game::Characters::CharacterType;
using Quillon::Animation::ScaleAnimation;
using Quillon::Data::Core::Span;

namespace {

class Intro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes anything drawn from the shared generator while populating repeat from run to run.
        Engine::Random::SeedShared(3);
        assets = Game::Assets::PlaceholderTemplates::MakeSharedAssets();
        theme = Game::Assets::PlaceholderTemplates::MakeTheme();
        Engine::SceneObject* level = scene.CreateObject("Level");
        populator = level->AddComponent<LevelPopulator>();
        populator->level = level;
        populator->slotsParent = scene.CreateObject("Slots", level);
        populator->wallsParent = scene.CreateObject("Walls", level);
        populator->charactersParent = scene.CreateObject("Characters", level);
        populator->eggsParent = scene.CreateObject("Eggs", level);
        populator->a = &assets;
        intro = level->AddComponent<LevelIntroAnimation>();
        intro->delayMax = 1.0f;
        // A flat span yields the same jitter for every object, here none.
        intro->delayRandomness = Span::Flat(0.0f);
        intro->scaleDuration = 0.5f;
    }

    // Row x 1..3 at z 1 with a snail on (1, 1), an egg on (3, 1) and a wall east of (3, 1).
    LevelPopulation Build()
    {
        LevelBlueprint blueprint({{1, 1, false}, {2, 1, false}, {3, 1, true}}, {{3, 1, 4, 1}},
                                 {{1, 1, CharacterType::SNAIL}}, {{3, 1, CharacterType::BEETLE}}, {});
        return populator->PopulateFromBlueprint(blueprint, theme, DestroyStrategy::IMMEDIATE);
    }
    // Also finds cells without a platform, such as (0, 0), since the population holds slots beyond
    // the blueprint's three. An unknown cell throws, as there is no object to refer to.
    static Engine::SceneObject& Cell(const LevelPopulation& p, int x, int z)
    {
        for (auto* slot : p.slots)
            if (slot->x == x && slot->z == z) return slot->GetSceneObject();
        throw std::runtime_error("no cell");
    }

    Engine::Scene scene;
    Game::Assets::SharedAssets assets;
    Game::Assets::Theme theme;
    LevelPopulator* populator = nullptr;
    LevelIntroAnimation* intro = nullptr;
};

TEST_F(Intro, SpanCoversPlatformCellsAndWalls)
{
    LevelPopulation population = Build();
    Span span = intro->DetermineXzSpan(population);
    // The platforms run from 1 + 1 to 3 + 1, and the wall extends the end to 3.5 + 1. The slot at
    // (0, 0) has no platform and does not pull the start down to 0.
    EXPECT_FLOAT_EQ(span.from, 2.0f);
    EXPECT_FLOAT_EQ(span.to, 4.5f); // the wall at (3.5, 0, 1)
}

TEST_F(Intro, WaveRunsFromTheSouthWestCornerAndJitterIsClampedAtZero)
{
    Span span(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(intro->CalculateDelay({1, 0, 1}, span), 0.0f);
    // The delay is the position's share of the span times delayMax, plus jitter: (2 + 1 - 2) / 2 *
    // 1 = 0.5.
    EXPECT_FLOAT_EQ(intro->CalculateDelay({2, 0, 1}, span), 0.5f);
    EXPECT_FLOAT_EQ(intro->CalculateDelay({3, 0, 1}, span), 1.0f);
    intro->delayRandomness = Span::Flat(-0.7f);
    // 0.5 - 0.7 would be negative, so the delay stops at 0.
    EXPECT_FLOAT_EQ(intro->CalculateDelay({2, 0, 1}, span), 0.0f);
    // A board of one diagonal has no wave.
    intro->delayRandomness = Span::Flat(0.1f);
    // The span has no length to divide by; the position then adds nothing and only the jitter is
    // left.
    EXPECT_FLOAT_EQ(intro->CalculateDelay({1, 0, 1}, Span(2.0f, 2.0f)), 0.1f);
}

TEST_F(Intro, EveryPlatformCreatureAndWallGrowsFromZeroAndTheAnimationsRemoveThemselves)
{
    LevelPopulation population = Build();
    intro->StartAnimation(population);

    Engine::SceneObject& first = Cell(population, 1, 1);
    Engine::SceneObject& hole = Cell(population, 0, 0);
    // The scale is zero as soon as the animation starts, before any update, so no frame can show
    // the object at full size while it waits for its delay.
    EXPECT_EQ(first.GetTransform().LocalScale(), glm::vec3(0.0f));
    // A slot without a platform gets no animation and keeps its scale.
    EXPECT_EQ(hole.GetComponent<ScaleAnimation>(), nullptr);
    EXPECT_EQ(hole.GetTransform().LocalScale(), glm::vec3(1.0f));
    auto* snail = population.slots[0]->GetScene().FindComponent<Game::Characters::Character>();
    auto* egg = population.slots[0]->GetScene().FindComponent<Game::Characters::Egg>();
    ASSERT_NE(snail, nullptr);
    ASSERT_NE(egg, nullptr);
    // The snail stands at x + z = 2, the start of the span, and so does not wait.
    EXPECT_FLOAT_EQ(snail->GetSceneObject().GetComponent<ScaleAnimation>()->delay, 0.0f);
    // The egg shares its cell's delay: (3 + 1 - 2) / 2.5.
    EXPECT_FLOAT_EQ(egg->GetSceneObject().GetComponent<ScaleAnimation>()->delay, 0.8f);
    // The wall is the far end of the span: (4.5 - 2) / 2.5 = 1, the full delayMax.
    EXPECT_FLOAT_EQ(population.walls[0]->GetComponent<ScaleAnimation>()->delay, 1.0f);

    // Two seconds in all. The last object starts after 1 second and grows for 0.5, so everything
    // has finished by 1.5.
    for (int i = 0; i < 120; ++i) scene.Update(1.0f / 60.0f);
    for (auto* slot : population.slots) {
        if (!slot->HasPlatform()) continue;
        EXPECT_NEAR(glm::distance(slot->GetTransform().LocalScale(), glm::vec3(1.0f)), 0.0f, 1e-5f);
        // A finished animation has to take itself off the object, not just stop changing the
        // scale.
        EXPECT_EQ(slot->GetSceneObject().GetComponent<ScaleAnimation>(), nullptr);
    }
    EXPECT_NEAR(glm::distance(population.walls[0]->GetTransform().LocalScale(), glm::vec3(1.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(egg->GetTransform().LocalScale(), glm::vec3(1.0f)), 0.0f, 1e-5f);
}

} // namespace
