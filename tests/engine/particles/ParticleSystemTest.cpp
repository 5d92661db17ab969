/*
 * Runs particle systems and a trail through Scene::Update with chosen time steps and compares
 * counts, positions and sizes with values worked out by hand. Time moves only by those steps, so
 * the results don't hang on the clock. The particle tests set up their system with Make and then
 * advance it with Frames; the trail test builds its own scene.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailEmitter.h"

#include "engine/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The settings are in place before the first frame runs, and the fixed seed makes random draws
    // repeat from run to run. `object` points to the object made last.
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& configure)
    {
        object = scene.CreateObject("effect");
        auto* system = object->AddComponent<ParticleSystem>();
        configure(*system);
        system->Seed(7);
        return *system;
    }
    void Frames(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i) scene.Update(dt);
    }

    Scene scene;
    SceneObject* object = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLifetime)
{
    auto& system = Make([](ParticleSystem& s) {
        s.emissionRate = 10.0f;
        // Between two multiples of the 0.1 s step, so rounding can't decide whether a particle is
        // still alive. In the steady state the ages are 0, 0.1 and so on to 0.5: six particles.
        s.startLifetime = {0.55f, 0.55f};
        s.startSpeed = {0.0f, 0.0f};
    });
    Frames(3); // 0.3 s: 3 particles
    EXPECT_EQ(system.ParticleCount(), 3u);
    Frames(20); // steady state: lifetime 0.55 s at 10/s
    EXPECT_EQ(system.ParticleCount(), 6u);
    for (const auto& p : system.Particles()) EXPECT_LT(p.age, p.lifetime);
}

TEST_F(ParticleSystemTest, TheEmissionSwitchStopsSpawningButLetsLiveParticlesPlayOut)
{
    auto& system = Make([](ParticleSystem& s) {
        s.emissionRate = 10.0f;
        s.startLifetime = {1.0f, 1.0f};
        s.startSpeed = {2.0f, 2.0f};
        s.direction = {1.0f, 0.0f, 0.0f};
        // No spread and a point shape send the particles straight along x, so one frame moves them
        // 2 * 0.1 = 0.2.
        s.spreadAngle = 0.0f;
        s.shape = ParticleShape::POINT;
    });
    Frames(5);
    ASSERT_EQ(system.ParticleCount(), 5u);
    system.SetEmissionEnabled(false);
    EXPECT_FALSE(system.IsEmitting());
    float xBefore = system.Particles().front().position.x;
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 5u);
    EXPECT_NEAR(system.Particles().front().position.x, xBefore + 0.2f, 1e-4f);
    // The youngest particle is now 1.1 s old, past its lifetime of 1 s.
    Frames(10);
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsAlive());
    system.SetEmissionEnabled(true);
    Frames(2);
    // Two frames at 10 a second give two: the 1.1 s spent switched off is not made up for.
    EXPECT_EQ(system.ParticleCount(), 2u);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheLifetime)
{
    auto& system = Make([](ParticleSystem& s) {
        s.emissionRate = 0.0f;
        s.startLifetime = {1.0f, 1.0f};
        s.startColorA = s.startColorB = {1.0f, 0.5f, 0.0f, 1.0f};
        s.endColorMultiplier = {1.0f, 1.0f, 1.0f, 0.0f};
        s.startSize = {2.0f, 2.0f};
        s.endSizeMultiplier = 0.5f;
    });
    system.Emit(1);
    // Half of the 1 s lifetime: alpha is halfway from 1 to 0, green keeps its 0.5 as its
    // multiplier is 1, and the size is 2 * 0.75 = 1.5.
    Frames(5);
    ASSERT_EQ(system.ParticleCount(), 1u);
    const Particle& p = system.Particles().front();
    EXPECT_NEAR(p.color.w, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.y, 0.5f, 1e-4f);
    EXPECT_NEAR(p.size, 1.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, AOneCycleBurstRemovesItsObjectWhenDone)
{
    auto& system = Make([](ParticleSystem& s) {
        s.looping = false;
        s.duration = 0.5f;
        s.emissionRate = 0.0f;
        s.bursts = {{0.0f, 4}, {0.25f, 2}};
        s.startLifetime = {1.0f, 1.0f};
        s.destroyWhenDone = true;
    });
    // Tells whether the object still exists; the plain pointer `object` can't, and neither it nor
    // `system` may be used once the object is gone.
    Ref<SceneObject> ref(object);
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 4u); // the burst at time 0 fires on play
    Frames(2);
    EXPECT_EQ(system.ParticleCount(), 6u);
    EXPECT_TRUE(system.IsEmitting());
    Frames(2); // the cycle of 0.5 s is over
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    // Now at 1.2 s: the burst due at 0.25 s came out in the frame ending at 0.3 s and has not yet
    // lived its full second.
    Frames(7); // the second burst still lives
    EXPECT_TRUE(ref);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleSystemTest, LoopingBurstsFireEveryCycle)
{
    auto& system = Make([](ParticleSystem& s) {
        s.duration = 1.0f;
        s.emissionRate = 0.0f;
        s.bursts = {{0.0f, 1}};
        // Outlasts the test, so the count equals the number of bursts fired.
        s.startLifetime = {10.0f, 10.0f};
    });
    Frames(25); // 2.5 s: the cycles starting at 0, 1 and 2
    EXPECT_EQ(system.ParticleCount(), 3u);
}

TEST_F(ParticleSystemTest, EmissionOverDistanceSpreadsParticlesAlongThePath)
{
    auto& system = Make([](ParticleSystem& s) {
        s.emissionRate = 0.0f;
        s.emissionRateOverDistance = 4.0f;
        s.shape = ParticleShape::POINT;
        s.startSpeed = {0.0f, 0.0f};
        s.startLifetime = {10.0f, 10.0f};
    });
    // Gives the system its starting position, from which the next move is measured.
    Frames(1);
    object->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    scene.Update(0.0f); // zero time step: movement alone emits
    // One unit at 4 per unit: particles at 0.25, 0.5, 0.75 and 1.
    ASSERT_EQ(system.ParticleCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(system.Particles()[i].position.x, 0.25f * float(i + 1), 1e-4f);

    // Moving while emission is off leaves nothing behind, then or later.
    system.SetEmissionEnabled(false);
    // Four units would be worth 16 particles. The frame run while emission is off uses the move
    // up, so switching on again finds no distance left.
    object->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Frames(1);
    system.SetEmissionEnabled(true);
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, CapClearAndStop)
{
    auto& system = Make([](ParticleSystem& s) {
        // Ten particles are due in each 0.1 s frame, twice what the cap lets in.
        s.emissionRate = 100.0f;
        s.maxParticles = 5;
        s.startLifetime = {10.0f, 10.0f};
    });
    Frames(3);
    EXPECT_EQ(system.ParticleCount(), 5u);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0u);
    system.Stop();
    Frames(3);
    EXPECT_EQ(system.ParticleCount(), 0u);
    system.Play();
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 5u);
}

// However large the rate, a frame spawns at most what the system holds and the next frame comes: a rate set in
// code past what the settings allow must not stall the game.
TEST_F(ParticleSystemTest, AHugeRateFillsTheSystemWithinTheFrame)
{
    auto& system = Make([](ParticleSystem& s) {
        // About 215 million particles due in one 0.1 s frame, against room for 50.
        s.emissionRate = 2147483648.0f;
        s.maxParticles = 50;
        s.startLifetime = {10.0f, 10.0f};
    });
    Frames(2);
    EXPECT_EQ(system.ParticleCount(), 50u);
}

TEST(TrailEmitterTest, RecordsTheWayAgesItOutAndClears)
{
    Scene scene;
    auto* object = scene.CreateObject("pointer");
    auto* trail = object->AddComponent<TrailEmitter>();
    trail->time = 0.3f;
    trail->minVertexDistance = 0.5f;
    scene.Update(0.1f);
    object->GetTransform().SetPosition({0.2f, 0.0f, 0.0f});
    scene.Update(0.1f); // too close to the last point
    ASSERT_EQ(trail->Points().size(), 1u);
    object->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    scene.Update(0.1f);
    ASSERT_EQ(trail->Points().size(), 2u);
    EXPECT_EQ(trail->Points().back().position.x, 1.0f);
    // The first point is 0.2 s old of its 0.3 s, so a third of the starting width is left.
    EXPECT_NEAR(trail->WidthAt(trail->Points().front()), trail->startWidth * (1.0f - 0.2f / 0.3f), 1e-4f);

    scene.Update(0.15f); // the first point is 0.35 s old now
    EXPECT_EQ(trail->Points().size(), 1u);

    trail->emitting = false;
    object->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    scene.Update(0.1f);
    // The remaining point is 0.25 s old and still kept; a count of one therefore means that the
    // move to 3 added nothing.
    EXPECT_EQ(trail->Points().size(), 1u);
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
    trail->emitting = true;
    scene.Update(0.1f);
    // An empty trail has no last point to keep a distance from, so the first frame records where
    // the object stands.
    ASSERT_EQ(trail->Points().size(), 1u);
    EXPECT_EQ(trail->Points().front().position.x, 3.0f);
}

} // namespace
