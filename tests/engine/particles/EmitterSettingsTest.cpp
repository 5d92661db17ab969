/*
 * Checks how JSON settings are written onto a ParticleSystem or a TrailEmitter, and how faulty
 * ones are refused. The components are created in a Scene, but no frame is run, so only the fields
 * right after the call count. The text passed last to the apply functions names the source of the
 * settings and opens the message of a DataError.
 */
#include "engine/particles/EmitterSettings.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailEmitter.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(EmitterSettingsTest, SetsTheNamedFieldsAndLeavesTheOthers)
{
    Scene scene;
    auto* system = scene.CreateObject("ambient")->AddComponent<ParticleSystem>();
    // Not a member of the JSON below: the last check on the system finds 0.25 again, so a missing
    // member keeps its value instead of being reset.
    system->drag = 0.25f;
    ApplyParticleSettings(*system, Json::parse(R"({
        "emissionRate": 4, "startLifetime": {"min": 2, "max": 3}, "startSize": 0.2,
        "startColorA": [1, 1, 0.6, 0.8], "gravity": [0, -0.2, 0], "shape": "BOX", "boxSize": [6, 0.5, 6],
        "simulationSpace": "LOCAL", "look": "CONFETTI", "bursts": [{"time": 0, "count": 5}], "looping": false})"),
                          "config/themes.json: meadow");
    EXPECT_EQ(system->emissionRate, 4.0f);
    EXPECT_EQ(system->startLifetime.min, 2.0f);
    EXPECT_EQ(system->startLifetime.max, 3.0f);
    // A range given as one number gets it at both ends: 0.2 becomes min 0.2 and max 0.2.
    EXPECT_EQ(system->startSize.min, 0.2f);
    EXPECT_EQ(system->startSize.max, 0.2f);
    EXPECT_EQ(system->startColorA, glm::vec4(1.0f, 1.0f, 0.6f, 0.8f));
    EXPECT_EQ(system->gravity, glm::vec3(0.0f, -0.2f, 0.0f));
    EXPECT_EQ(system->shape, ParticleShape::BOX);
    EXPECT_EQ(system->simulationSpace, ParticleSimulationSpace::LOCAL);
    EXPECT_EQ(system->look, ParticleLook::CONFETTI);
    ASSERT_EQ(system->bursts.size(), 1u);
    EXPECT_EQ(system->bursts[0].count, 5);
    EXPECT_FALSE(system->looping);
    EXPECT_EQ(system->drag, 0.25f);

    auto* trail = scene.CreateObject("pointer")->AddComponent<TrailEmitter>();
    ApplyTrailSettings(*trail, Json::parse(R"({"time": 0.8, "endColor": [1, 1, 1, 0.5]})"), "pointer");
    EXPECT_EQ(trail->time, 0.8f);
    EXPECT_EQ(trail->endColor, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
}

TEST(EmitterSettingsTest, FaultsNameTheSourceAndTheMember)
{
    Scene scene;
    auto* system = scene.CreateObject("fx")->AddComponent<ParticleSystem>();
    struct Case {
        const char* json;
        const char* message;
    };
    // One fault to a case. The first name lacks an "s": a misspelt member is refused, not skipped.
    for (const auto& c : {Case{R"({"emisionRate": 3})", "themes: unknown emitter setting \"emisionRate\""},
                          Case{R"({"gravity": [0, 1]})", "themes: \"gravity\" must be an array of 3 numbers"},
                          Case{R"({"shape": "CONE"})", "themes: \"shape\" must be \"POINT\", \"SPHERE\" or \"BOX\""},
                          Case{R"({"look": "STAR"})", "themes: \"look\" must be \"SPOT\" or \"CONFETTI\""},
                          Case{R"({"maxParticles": 2.5})", "themes: \"maxParticles\" must be a whole number"},
                          // A rate no frame could keep up with.
                          Case{R"({"emissionRate": 2147483648})", "themes: \"emissionRate\" must be a number from 0 to 100000"},
                          Case{R"({"emissionRateOverDistance": -1})",
                               "themes: \"emissionRateOverDistance\" must be a number from 0 to 100000"},
                          Case{R"([1])", "themes: emitter settings must be an object"}}) {
        try {
            ApplyParticleSettings(*system, Json::parse(c.json), "themes");
            // Reached only when the faulty settings were accepted; without it such a case would
            // pass unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const DataError& e) {
            // The whole text is compared, so rewording a message or changing a limit means
            // changing the case too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
