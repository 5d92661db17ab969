/*
 * Checks that two stored switches, one for music and one for effects, decide what can be heard.
 * Each test places audio components in a scene; they take their initial state from the shared
 * preferences, and toggling writes the new state back there. Clicks and effects end in a recording
 * output whose list of clip names shows what was really played. Preferences and output are shared
 * by the whole process, so the fixture sets both up before a component exists and takes the output
 * away again at the end.
 */
#include "framework/audio/ButtonAudio.h"
#include "framework/audio/Fx.h"
#include "framework/audio/Music.h"
#include "framework/audio/PlaySound.h"
#include "framework/audio/QLNTags.h"

#include "engine/Error.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Quillon::Audio;
using Engine::SceneObject;

namespace {

// The samples are silent filler; the tests tell clips apart by name, since that is what the output
// records.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name)
{
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(100, 0);
    return clip;
}

// Fresh preferences in a folder of their own and a recording audio output. "Restarting" builds a new scene
// from the preferences as saved on disk.
class SoundSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart. A value-parameterized test has a
        // slash in its name, which makes this a nested path, so create_directories is needed
        // rather than create_directory.
        folder_ = std::filesystem::temp_directory_path() /
                  ("meadowstep-sound-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Preferences::ResetShared(folder_ / "preferences.json");
        // The output is handed over as a pointer to a fixture member, so TearDown has to install
        // null before the fixture dies.
        Engine::AudioOutput::Install(&output);
        scene = std::make_unique<Engine::Scene>();
    }
    void TearDown() override
    {
        // The scene goes first, so its components are destroyed while the output is still
        // installed and the preferences folder still exists.
        scene.reset();
        Engine::AudioOutput::Install(nullptr);
        std::filesystem::remove_all(folder_);
    }
    void Restart()
    {
        // Saving has to come first: toggles change only the values in memory, and ResetShared
        // below replaces those with what the file holds. Component pointers obtained before a
        // restart dangle afterwards, because the old scene is destroyed with its objects; tests
        // must make new ones.
        Engine::Preferences::Shared().Save();
        scene = std::make_unique<Engine::Scene>();
        Engine::Preferences::ResetShared(folder_ / "preferences.json");
    }
    static Engine::Preferences& Prefs() { return Engine::Preferences::Shared(); }

    // The scene owns the component. The local pointer is filled in while Instantiate runs the
    // template, which is why capturing by reference works here and in the other makers.
    Fx* MakeFx()
    {
        Fx* fx = nullptr;
        scene->Instantiate(Engine::Template{"fx", [&](SceneObject& root) {
                                                root.SetTag(QLNTags::FX);
                                                root.AddComponent<Engine::AudioSource>();
                                                fx = root.AddComponent<Fx>();
                                            }});
        return fx;
    }
    // Clips are named theme0, theme1 and so on. Zero sources is a deliberate misconfiguration used
    // by the fault test.
    Music* MakeMusic(int sources = 2)
    {
        Music* music = nullptr;
        scene->Instantiate(Engine::Template{"music", [&](SceneObject& root) {
                                                for (int i = 0; i < sources; ++i) {
                                                    auto* source = root.AddComponent<Engine::AudioSource>();
                                                    source->clip = Clip("theme" + std::to_string(i));
                                                    source->loop = true;
                                                }
                                                music = root.AddComponent<Music>();
                                            }});
        return music;
    }
    PlaySound* MakePlaySound()
    {
        PlaySound* sound = nullptr;
        scene->Instantiate(Engine::Template{"effect", [&](SceneObject& root) {
                                                root.AddComponent<Engine::AudioSource>();
                                                sound = root.AddComponent<PlaySound>();
                                            }});
        return sound;
    }
    // An Fx object must already be in the scene, otherwise this throws, as ConfigurationFaults
    // shows.
    Engine::UI::Button* MakeButton(const std::shared_ptr<Engine::AudioClip>& click)
    {
        Engine::UI::Button* button = nullptr;
        scene->Instantiate(Engine::Template{"button", [&](SceneObject& root) {
                                                Engine::UI::RectTransform::Of(root);
                                                root.AddComponent<Engine::UI::Image>();
                                                button = root.AddComponent<Engine::UI::Button>();
                                                root.AddComponent<ButtonAudio>()->audioClip = click;
                                            }});
        return button;
    }
    // One audible source is enough for false, so expecting false proves only that not all are
    // muted. With no sources the answer is true.
    bool AllMusicMuted(Music& music)
    {
        for (const auto& source : music.AudioSources())
            if (!source->IsMuted()) return false;
        return true;
    }

    // Declared before the scene and therefore destroyed after it.
    Engine::NullAudioOutput output;
    std::unique_ptr<Engine::Scene> scene;
    std::filesystem::path folder_;
};

TEST_F(SoundSwitchTest, OnAtFirstStart)
{
    Fx* fx = MakeFx();
    Music* music = MakeMusic();
    EXPECT_TRUE(fx->IsEnabled());
    EXPECT_TRUE(music->IsEnabled());
    EXPECT_FALSE(AllMusicMuted(*music));
    EXPECT_FALSE(MakePlaySound()->GetAudioSource()->IsMuted());
}

TEST_F(SoundSwitchTest, MusicTurnedOffIsStoredAndStartsMutedAfterARestart)
{
    Music* music = MakeMusic(3);
    music->ToggleEnabled();
    EXPECT_FALSE(music->IsEnabled());
    EXPECT_TRUE(AllMusicMuted(*music));
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Prefs().GetInt(Music::PrefKey, -1), 0);

    Restart();
    music = MakeMusic(3);
    EXPECT_FALSE(music->IsEnabled());
    EXPECT_TRUE(AllMusicMuted(*music));
    music->ToggleEnabled();
    EXPECT_TRUE(music->IsEnabled());
    EXPECT_FALSE(AllMusicMuted(*music));
    EXPECT_EQ(Prefs().GetInt(Music::PrefKey, -1), 1);
}

TEST_F(SoundSwitchTest, EffectsOffSilenceClicksAndEffectsUntilTurnedBackOn)
{
    Fx* fx = MakeFx();
    auto* button = MakeButton(Clip("click"));
    button->Click();
    fx->Play(Clip("bounce"));
    EXPECT_EQ(output.oneShots, (std::vector<std::string>{"click", "bounce"}));

    fx->ToggleEnabled();
    EXPECT_FALSE(fx->IsEnabled());
    EXPECT_EQ(Prefs().GetInt(Fx::PrefKey, -1), 0);
    button->Click();
    fx->Play(Clip("bounce"));
    // Still the two entries from before the toggle: neither the click nor the bounce got through.
    EXPECT_EQ(output.oneShots.size(), 2u);

    fx->ToggleEnabled();
    EXPECT_EQ(Prefs().GetInt(Fx::PrefKey, -1), 1);
    button->Click();
    // The last entry was "bounce" until now, so finding "click" there proves that a new sound was
    // played.
    EXPECT_EQ(output.oneShots.back(), "click");
}

TEST_F(SoundSwitchTest, TogglingStoresButDoesNotSave)
{
    Fx* fx = MakeFx();
    fx->ToggleEnabled();
    // A second Preferences object reads the file itself, not the shared values in memory, where
    // the key is already set.
    Engine::Preferences reread(folder_ / "preferences.json");
    EXPECT_FALSE(reread.HasKey(Fx::PrefKey));
}

struct StoredCase {
    int stored;
    bool on;
};

class StoredValueTest : public SoundSwitchTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValueTest, OnlyZeroCountsAsOff)
{
    // Stored before the components are made, because they pick up the switch at creation.
    Prefs().SetInt(Fx::PrefKey, GetParam().stored);
    Prefs().SetInt(Music::PrefKey, GetParam().stored);
    EXPECT_EQ(MakeFx()->IsEnabled(), GetParam().on);
    EXPECT_EQ(MakeMusic()->IsEnabled(), GetParam().on);
    EXPECT_EQ(MakePlaySound()->GetAudioSource()->IsMuted(), !GetParam().on);
}

// 5 and -1 show that the test is for "not zero" rather than for "equal to one" or "positive".
INSTANTIATE_TEST_SUITE_P(Values, StoredValueTest,
                         ::testing::Values(StoredCase{0, false}, StoredCase{1, true}, StoredCase{5, true},
                                           StoredCase{-1, true}));

TEST_F(SoundSwitchTest, AFreeStandingSoundFollowsTheSwitchAsItStoodAtItsCreation)
{
    Fx* fx = MakeFx();
    PlaySound* before = MakePlaySound();
    fx->ToggleEnabled();
    PlaySound* after = MakePlaySound();
    // PlaySound reads the switch once. The first sound stays audible after effects go off, and the
    // second stays muted after they come back on.
    EXPECT_FALSE(before->GetAudioSource()->IsMuted());
    EXPECT_TRUE(after->GetAudioSource()->IsMuted());
    fx->ToggleEnabled();
    EXPECT_TRUE(after->GetAudioSource()->IsMuted());
}

TEST_F(SoundSwitchTest, ConfigurationFaults)
{
    EXPECT_THROW(MakeMusic(0), Engine::ProgrammingError);
    EXPECT_THROW(MakeButton(Clip("click")), Engine::ProgrammingError); // no object tagged "Fx"
}

} // namespace
