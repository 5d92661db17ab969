/*
 * Checks how the switches and volume levels for music and effects act on audio sources and how
 * they are stored. The Make helpers build components in a scene, a test toggles or sets a level,
 * and the result is read from the sources, from the shared preferences and from a recording output
 * that notes one-shot clips and the music volume. Components take their state from the preferences
 * when they are created, so stored values have to be set before the helper is called. Restart
 * plays the part of closing and opening the app.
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

// The name matters most, as the recording output lists one-shots by it. The hundred zero samples
// give the clip some length without any sound.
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
        folder_ = std::filesystem::temp_directory_path() /
                  ("meadowstep-sound-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id could hold saved switches,
        // which would break the tests that expect nothing to be stored.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Preferences::ResetShared(folder_ / "preferences.json");
        Engine::AudioOutput::Install(&output);
        scene = std::make_unique<Engine::Scene>();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so that the scene and its sources are gone
        // before the output they were built against is removed.
        scene.reset();
        Engine::AudioOutput::Install(nullptr);
        std::filesystem::remove_all(folder_);
    }
    void Restart()
    {
        // Saving comes first because toggling and setting levels change the preferences only in
        // memory; without it the reread below would lose them. The old scene is destroyed here, so
        // component pointers obtained earlier are invalid afterwards and tests have to build their
        // components again.
        Engine::Preferences::Shared().Save();
        scene = std::make_unique<Engine::Scene>();
        Engine::Preferences::ResetShared(folder_ / "preferences.json");
    }
    static Engine::Preferences& Prefs() { return Engine::Preferences::Shared(); }

    Fx* MakeFx()
    {
        Fx* fx = nullptr;
        scene->Instantiate(Engine::Template{"fx", [&](SceneObject& root) {
                                                // Buttons find the effects through this tag:
                                                // building one while no object carries it is an
                                                // error, as ConfigurationFaults shows.
                                                root.SetTag(QLNTags::FX);
                                                root.AddComponent<Engine::AudioSource>();
                                                fx = root.AddComponent<Fx>();
                                            }});
        return fx;
    }
    Music* MakeMusic(int sources = 2)
    {
        Music* music = nullptr;
        scene->Instantiate(Engine::Template{"music", [&](SceneObject& root) {
                                                // The sources are added before Music, which needs at
                                                // least one of them. Their clips are named theme0,
                                                // theme1 and so on.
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
    // Needs an Fx in the scene already, so a test calls MakeFx first.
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
    // One audible source is enough for false, so expecting false shows only that not everything is
    // muted. With no sources the answer would be true, but Music refuses to be built that way.
    bool AllMusicMuted(Music& music)
    {
        for (const auto& source : music.AudioSources())
            if (!source->IsMuted()) return false;
        return true;
    }

    // Declared before scene so that it is destroyed after it: members go in reverse order of
    // declaration.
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
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Prefs().GetInt(Music::PrefKey, -1), 0);

    Restart();
    // A new Music in a new scene, so its muted sources can come only from the value read back from
    // disk.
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
    // Still the two entries from before: with effects off, neither the button nor a direct Play
    // reaches the output at all, rather than arriving there at volume zero.
    EXPECT_EQ(output.oneShots.size(), 2u);

    fx->ToggleEnabled();
    EXPECT_EQ(Prefs().GetInt(Fx::PrefKey, -1), 1);
    button->Click();
    EXPECT_EQ(output.oneShots.back(), "click");
}

TEST_F(SoundSwitchTest, TogglingStoresButDoesNotSave)
{
    Fx* fx = MakeFx();
    fx->ToggleEnabled();
    // A second Preferences object on the same file sees only what is on disk. The key is missing
    // there, so the toggle has stayed in memory until somebody calls Save.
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
    // Both keys are written before anything is built, because the components read them on
    // creation.
    Prefs().SetInt(Fx::PrefKey, GetParam().stored);
    Prefs().SetInt(Music::PrefKey, GetParam().stored);
    EXPECT_EQ(MakeFx()->IsEnabled(), GetParam().on);
    EXPECT_EQ(MakeMusic()->IsEnabled(), GetParam().on);
    EXPECT_EQ(MakePlaySound()->GetAudioSource()->IsMuted(), !GetParam().on);
}

// Only 0 turns the sound off. Other values, such as 5 or -1, count as on, so the stored number is
// not compared with 1.
INSTANTIATE_TEST_SUITE_P(Values, StoredValueTest,
                         ::testing::Values(StoredCase{0, false}, StoredCase{1, true}, StoredCase{5, true},
                                           StoredCase{-1, true}));

TEST_F(SoundSwitchTest, AFreeStandingSoundFollowsTheSwitchAsItStoodAtItsCreation)
{
    Fx* fx = MakeFx();
    PlaySound* before = MakePlaySound();
    fx->ToggleEnabled();
    PlaySound* after = MakePlaySound();
    // The sound made earlier stays audible although the effects are now off, and the later one
    // stays muted after they are back on. The switch is read once at creation and not followed
    // afterwards.
    EXPECT_FALSE(before->GetAudioSource()->IsMuted());
    EXPECT_TRUE(after->GetAudioSource()->IsMuted());
    fx->ToggleEnabled();
    EXPECT_TRUE(after->GetAudioSource()->IsMuted());
}

TEST_F(SoundSwitchTest, VolumesAreStoredAndComeBackAfterARestart)
{
    Fx* fx = MakeFx();
    fx->GetAudioSource()->volume = 0.8f; // as configured, before the player's own level
    Music* music = MakeMusic(2);
    EXPECT_EQ(fx->VolumeLevel(), 100);
    EXPECT_EQ(music->VolumeLevel(), 100);
    // Only the first source plays. A level of 40 out of 100 must then show as 0.4 both in the
    // output, which hears the playing source, and on the second source, which is idle.
    music->AudioSources()[0]->Play();
    music->SetVolumeLevel(40);
    fx->SetVolumeLevel(70);
    // Music that plays follows at once; both sources of the music keep their share.
    EXPECT_FLOAT_EQ(output.musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(music->AudioSources()[1]->volume, 0.4f);
    EXPECT_EQ(Prefs().GetInt(Music::VolumePrefKey, -1), 40);
    EXPECT_EQ(Prefs().GetInt(Fx::VolumePrefKey, -1), 70);

    Restart();
    fx = MakeFx();
    music = MakeMusic(2);
    EXPECT_EQ(music->VolumeLevel(), 40);
    EXPECT_EQ(fx->VolumeLevel(), 70);
    EXPECT_FLOAT_EQ(music->AudioSources()[0]->volume, 0.4f);
    // The source is a new one without the 0.8 set above, so level 70 gives 0.7.
    EXPECT_FLOAT_EQ(fx->GetAudioSource()->volume, 0.7f);
    // The volume and the switch are separate: off and back on keeps the level.
    music->ToggleEnabled();
    music->ToggleEnabled();
    EXPECT_EQ(music->VolumeLevel(), 40);
}

TEST_F(SoundSwitchTest, AMutedMusicStaysSilentWhenItsVolumeChanges)
{
    Music* music = MakeMusic(1);
    music->AudioSources()[0]->Play();
    music->ToggleEnabled();
    EXPECT_FLOAT_EQ(output.musicVolume, 0.0f);
    // The new level is remembered but must not be heard yet. Passing it straight to the output
    // would make muted music audible; it shows as 0.6 only after the switch is turned back on.
    music->SetVolumeLevel(60);
    EXPECT_FLOAT_EQ(output.musicVolume, 0.0f);
    music->ToggleEnabled();
    EXPECT_FLOAT_EQ(output.musicVolume, 0.6f);
}

// When stored is false nothing is written and value is ignored, which keeps "no key" apart from
// "key with 0".
struct VolumeCase {
    bool stored;
    int value;
    int level;
};

class StoredVolumeTest : public SoundSwitchTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(StoredVolumeTest, AbsentIsFullAndOutOfRangeIsBroughtWithin)
{
    if (GetParam().stored) {
        Prefs().SetInt(Fx::VolumePrefKey, GetParam().value);
        Prefs().SetInt(Music::VolumePrefKey, GetParam().value);
    }
    EXPECT_EQ(MakeFx()->VolumeLevel(), GetParam().level);
    EXPECT_EQ(MakeMusic()->VolumeLevel(), GetParam().level);
}

// An absent key means full volume, while a stored 0 really is silence. Values outside 0 to 100
// move to the nearest end: 250 becomes 100 and -8 becomes 0.
INSTANTIATE_TEST_SUITE_P(Values, StoredVolumeTest,
                         ::testing::Values(VolumeCase{false, 0, 100}, VolumeCase{true, 0, 0}, VolumeCase{true, 35, 35},
                                           VolumeCase{true, 250, 100}, VolumeCase{true, -8, 0}));

TEST_F(SoundSwitchTest, ConfigurationFaults)
{
    EXPECT_THROW(MakeMusic(0), Engine::ProgrammingError);
    EXPECT_THROW(MakeButton(Clip("click")), Engine::ProgrammingError); // no object tagged "Fx"
}

} // namespace
