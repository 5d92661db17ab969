/*
 * Checks two particle effects by stepping a scene with chosen frame times and looking at the
 * objects that exist afterwards. A flow sends a set number of particles from an origin to a
 * destination, with their starts spread over the spawn duration. The shine effect drops particles
 * at random places in a rectangle, with a gap between them. In both, time left over within a frame
 * is carried on and not lost, so the expected positions and counts follow from the total time.
 */
#include "framework/particles/ParticleFlow.h"
#include "framework/particles/ParticleFlowConfiguration.h"
#include "framework/particles/ShineParticles.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Quillon::Particles;
using Engine::SceneObject;

namespace {

// A flow under a container at the world origin, from an origin at (0, 0, 0) to a destination at (10, 0, 0);
// one second of flight on a straight line unless a test says otherwise.
class ParticleFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The swerve of the particles is random, so a fixed seed makes each run the same.
        Engine::Random::SeedShared(11);
        origin = scene.CreateObject("origin");
        destination = scene.CreateObject("destination");
        destination->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        flowObject = scene.CreateObject("flow");
        flow = flowObject->AddComponent<ParticleFlow>();
        // The builder adds nothing, as the tests need just the object and its transform.
        flow->particleTemplate = Engine::Template{"coin", [](SceneObject&) {}};
        flow->destination = destination;
        flow->spawnDuration = 1.0f;
        flow->originOffsetCurve.duration = 1.0f;
        flow->mainMovementCurve.duration = 1.0f;
    }
    // A particle gets its object when its delay is over, so the children of the flow are the
    // particles in flight, and waiting ones do not show up here.
    std::vector<SceneObject*> Flying() const { return flowObject->Children(); }
    // The checked access makes a missing particle an exception instead of an invalid read.
    float X(std::size_t i) const { return Flying().at(i)->GetTransform().Position().x; }

    Engine::Scene scene;
    SceneObject* origin = nullptr;
    SceneObject* destination = nullptr;
    SceneObject* flowObject = nullptr;
    ParticleFlow* flow = nullptr;
};

TEST_F(ParticleFlowTest, TheFirstParticleStartsAtOnceAndTheLastAfterTheSpawnDuration)
{
    // Starts are spread evenly with the last at the end of the spawn duration, so two particles
    // set off at 0 and 1 s.
    flow->StartFlow(*origin, 2);
    scene.Update(0.5f);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_FLOAT_EQ(X(0), 5.0f);
    scene.Update(0.5f); // the first lands and goes; the second sets off
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    scene.Update(0.5f);
    EXPECT_FLOAT_EQ(X(0), 5.0f);
    scene.Update(0.5f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_FALSE(flow->IsRunning());
}

TEST_F(ParticleFlowTest, AParticleWhoseDelayEndsMidFrameFliesTheRestOfThatFrame)
{
    flow->StartFlow(*origin, 3); // delays 0, 0.5, 1
    scene.Update(0.75f);
    ASSERT_EQ(Flying().size(), 2u);
    EXPECT_FLOAT_EQ(X(0), 7.5f);
    // The second particle started at 0.5 s and has flown 0.25 s of this frame, which is 2.5 of the
    // 10 units.
    EXPECT_FLOAT_EQ(X(1), 2.5f);
}

TEST_F(ParticleFlowTest, ParticlesArriveWhereTheDestinationIsNow)
{
    // Keeps the first particle alive after its one second of flight. Without the linger it would
    // be gone in the very frame that brings it to the destination.
    flow->mainMovementCurve.linger = 0.5f;
    flow->StartFlow(*origin, 2);
    scene.Update(0.5f);
    // Moved in mid-flight, so a destination remembered from the start would leave the particle at
    // x = 10.
    destination->GetTransform().SetPosition({0.0f, 8.0f, 0.0f});
    scene.Update(0.5f);
    glm::vec3 at = Flying().at(0)->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 1e-5f);
    EXPECT_NEAR(at.y, 8.0f, 1e-5f);
}

TEST_F(ParticleFlowTest, CleanUpRemovesFlyingParticlesAndWaitingOnesNeverAppear)
{
    // The delays are 0, 1/3, 2/3 and 1 s, so after 0.5 s two particles have started.
    flow->StartFlow(*origin, 4);
    scene.Update(0.5f); // two flying, two waiting
    ASSERT_EQ(Flying().size(), 2u);
    flow->CleanUp();
    scene.Update(0.1f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_FALSE(flow->IsRunning());
    // Runs well past the remaining delays, so a start that was still pending would show itself.
    scene.Update(2.0f);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ParticleFlowTest, ANewFlowCleansUpTheRunningOne)
{
    flow->StartFlow(*origin, 2);
    scene.Update(0.5f);
    flow->StartFlow(*origin, 2);
    scene.Update(0.25f);
    ASSERT_EQ(Flying().size(), 1u);
    // The new flow is 0.25 s old, giving 2.5. A particle left from the first flow would be at 7.5
    // and would also raise the count.
    EXPECT_FLOAT_EQ(X(0), 2.5f);
}

TEST_F(ParticleFlowTest, TheSwerveIsBoundedAndAbsentWithAZeroMultiplier)
{
    // A constant offset curve: the swerve is at full size from the start, so the start point shows it.
    flow->originOffsetCurve.curve = Engine::KeyframeCurve::Constant(1.0f);
    // The limit is a share of the distance between origin and destination: 10 * 0.3 = 3.
    flow->originMaxOffsetMultiplier = 0.3f;
    flow->StartFlow(*origin, 5);
    for (const auto& particle : flow->Particles()) {
        EXPECT_LE(glm::length(particle.OriginOffset()), 10.0f * 0.3f + 1e-5f);
        EXPECT_EQ(particle.OriginOffset().z, 0.0f);
    }
    // A frame of no length lets the first particle appear without moving, so its position is the
    // origin, here zero, plus its offset.
    scene.Update(0.0f);
    EXPECT_EQ(Flying().at(0)->GetTransform().Position(), flow->Particles()[0].OriginOffset());

    flow->originMaxOffsetMultiplier = 0.0f;
    flow->StartFlow(*origin, 2);
    // Eight frames of 0.25 s cover the whole flow: 1 s until the last start and 1 s of flight.
    for (int i = 0; i < 8; ++i) {
        scene.Update(0.25f);
        for (auto* particle : Flying()) EXPECT_EQ(particle->GetTransform().Position().y, 0.0f);
    }
}

TEST_F(ParticleFlowTest, ExtraTransformationsAnimateEachParticle)
{
    Quillon::UI::Core::TransformationDefinition grow;
    grow.type = Quillon::UI::Core::TransformationType::SCALE;
    grow.applyToX = grow.applyToY = grow.applyToZ = true;
    grow.zeroValue = 0.0f;
    grow.oneValue = 2.0f;
    flow->transformationDefinitions = {grow};
    flow->StartFlow(*origin, 2);
    scene.Update(0.5f);
    // Halfway through the flight the scale is halfway between 0 and 2.
    EXPECT_EQ(Flying().at(0)->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(ParticleFlowTest, FewerThanTwoParticlesIsRefused)
{
    try {
        flow->StartFlow(*origin, 1);
        // FAIL leaves the test by returning and does not throw, so the handler below cannot hide
        // that the call was accepted.
        FAIL();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Count must be at least 2");
    }
}

TEST_F(ParticleFlowTest, TheConfigurationStartsAndCleansUpItsFlow)
{
    // Holds the flow, the origin and the count, so that starting needs no arguments.
    ParticleFlowConfiguration configuration{flow, origin, 3};
    configuration.StartFlow();
    EXPECT_EQ(flow->Particles().size(), 3u);
    scene.Update(0.25f);
    configuration.CleanUp();
    scene.Update(0.25f);
    EXPECT_FALSE(flow->IsRunning());
}

// ShineParticles on a 200 x 100 rectangle.
class ShineParticlesTest : public ::testing::Test {
protected:
    // Builds the effect with a gap drawn from the range from..to. The builder sets shine, which is
    // dereferenced on return, so it has to run within Instantiate. Equal ends make the gap fixed
    // and the spawn times predictable.
    ShineParticles& Make(float from, float to)
    {
        object = scene.Instantiate(Engine::Template{"shine", [&](SceneObject& root) {
                                                        Engine::UI::RectTransform::Of(root).sizeDelta = {200.0f, 100.0f};
                                                        shine = root.AddComponent<ShineParticles>();
                                                        shine->emitting = true;
                                                        shine->timeBetween = {from, to};
                                                        shine->particle = Engine::Template{"sparkle", [](SceneObject&) {}};
                                                    }});
        return *shine;
    }

    Engine::Scene scene;
    SceneObject* object = nullptr;
    ShineParticles* shine = nullptr;
};

TEST_F(ShineParticlesTest, SpawnsOnScheduleInsideTheRectangleSeveralInALongFrame)
{
    Make(0.5f, 0.5f);
    scene.Update(0.25f);
    EXPECT_EQ(object->ChildCount(), 0u);
    scene.Update(0.25f);
    EXPECT_EQ(object->ChildCount(), 1u);
    // The clock goes from 0.5 to 1.7 s, which covers the spawns due at 1.0 and 1.5 s.
    scene.Update(1.2f);
    EXPECT_EQ(object->ChildCount(), 3u);
    scene.Update(0.3f); // 0.2 left over from the long frame, plus 0.3
    EXPECT_EQ(object->ChildCount(), 4u);
    for (auto* sparkle : object->Children()) {
        glm::vec3 p = sparkle->GetTransform().LocalPosition();
        // Positions are measured from the centre, so the limits are half the width and half the
        // height.
        EXPECT_LE(std::abs(p.x), 100.0f);
        EXPECT_LE(std::abs(p.y), 50.0f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST_F(ShineParticlesTest, TheTimerStandsStillWhileNotEmitting)
{
    auto& s = Make(0.5f, 0.5f);
    scene.Update(0.25f);
    s.SetEmitting(false);
    // These ten seconds must not count. The 0.25 s from before the pause are kept, so 0.2 s more
    // make 0.45 and the first particle comes at 0.5 s.
    scene.Update(10.0f);
    s.SetEmitting(true);
    scene.Update(0.2f);
    EXPECT_EQ(object->ChildCount(), 0u);
    scene.Update(0.05f);
    EXPECT_EQ(object->ChildCount(), 1u);
}

TEST_F(ShineParticlesTest, AGapThatCanBeZeroIsRefused)
{
    // Creating the effect with this range is accepted; the refusal comes with the first update.
    Make(0.0f, 1.0f);
    EXPECT_THROW(scene.Update(0.1f), Engine::ProgrammingError);
}

} // namespace
