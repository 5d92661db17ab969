/*
 * Checks that one AppSettings at a time passes its configuration on to the engine's runtime
 * settings. The first instance claims the static Instance pointer, later ones give way and remove
 * their object, and the pointer is cleared when the owner goes, so that another scene can start
 * afresh.
 */
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/RuntimeSettings.h"
#include "engine/Scene.h"
#include "framework/settings/AppSettings.h"

#include <gtest/gtest.h>

using Quillon::Settings::AppSettings;

namespace {

class Settings : public ::testing::Test {
protected:
    // The runtime settings are one shared object, so defaults are restored before and after each
    // test to keep a configured frame rate from leaking into the next.
    void SetUp() override { Engine::RuntimeSettings::Current() = Engine::RuntimeSettings{}; }
    void TearDown() override { Engine::RuntimeSettings::Current() = Engine::RuntimeSettings{}; }
};

TEST_F(Settings, FirstInstanceAppliesItsConfigurationToTheRuntime)
{
    Engine::Scene scene;
    auto* settings = scene.CreateObject("App")->AddComponent<AppSettings>();
    EXPECT_EQ(AppSettings::Instance, settings);
    settings->Configure({{"fps", 30}, {"maxDeltaTime", 0.1}, {"multiTouch", false}, {"keepScreenAwake", false}},
                        "app.json");
    const auto& runtime = Engine::RuntimeSettings::Current();
    EXPECT_EQ(runtime.targetFrameRate, 30);
    EXPECT_FLOAT_EQ(runtime.maximumDeltaTime, 0.1f);
    EXPECT_FALSE(runtime.multiTouch);
    EXPECT_FALSE(runtime.keepScreenAwake);
}

TEST_F(Settings, SecondInstanceRemovesItsObjectAndChangesNothing)
{
    Engine::Scene scene;
    auto* first = scene.CreateObject("App")->AddComponent<AppSettings>();
    first->Configure({{"fps", 45}}, "app.json");
    Engine::SceneObject* later = scene.CreateObject("Later App");
    auto* second = later->AddComponent<AppSettings>();
    second->Configure({{"fps", 10}, {"multiTouch", false}}, "app.json");
    EXPECT_EQ(AppSettings::Instance, first);
    EXPECT_EQ(Engine::RuntimeSettings::Current().targetFrameRate, 45);
    EXPECT_TRUE(Engine::RuntimeSettings::Current().multiTouch);
    // Removal takes effect in the next update, so the object can still be referenced and
    // configured up to here. The Ref turns false once its object is gone, where the plain pointer
    // would dangle.
    Engine::Ref<Engine::SceneObject> ref(later);
    scene.Update(0.016f);
    EXPECT_FALSE(ref);
}

TEST_F(Settings, InstanceIsFreedWithItsObjectAndBadInputIsADataError)
{
    {
        // The scene lives in a block of its own so that it is destroyed before Instance is checked
        // below.
        Engine::Scene scene;
        auto* settings = scene.CreateObject("App")->AddComponent<AppSettings>();
        EXPECT_THROW(settings->Configure({{"fps", "fast"}}, "app.json"), Engine::DataError);
        EXPECT_THROW(settings->Configure(Engine::Json::array(), "app.json"), Engine::DataError);
        // A frame rate or step that would stop or reverse time.
        for (const Engine::Json& bad : {Engine::Json{{"fps", 0}}, Engine::Json{{"fps", -1}}, Engine::Json{{"fps", 2.5}},
                                        Engine::Json{{"maxDeltaTime", -1.1}}, Engine::Json{{"maxDeltaTime", 0}}})
            EXPECT_THROW(settings->Configure(bad, "app.json"), Engine::DataError) << bad.dump();
    }
    EXPECT_EQ(AppSettings::Instance, nullptr);
}

} // namespace
