#pragma once
#include "engine/Ref.h"
#include "engine/audio/Audio.h"
#include "framework/ui/Enableable.h"

#include <vector>

namespace Quillon::Audio {

// The music switch: mutes or unmutes every audio source on its object (what plays, and how it loops, is the
// sources' configuration) and keeps the choice in the stored preferences.
class Music : public UI::Core::Enableable {
public:
    static constexpr const char* PrefKey = "QLN_audio_music_enabled";
    static constexpr const char* VolumePrefKey = "QLN_audio_music_volume";

    // Whether the first source is unmuted.
    bool IsEnabled() const override;
    // Sets every source to the opposite of the first source's mute flag and stores 1 (now on) or 0 (now off);
    // saving is left to whoever saves the preferences.
    void ToggleEnabled() override;
    const std::vector<Engine::Ref<Engine::AudioSource>>& AudioSources() const { return audioSources_; }
    // The player's music volume in percent of each source's configured level, kept in the stored preferences.
    int VolumeLevel() const { return volumeLevel_; }
    void SetVolumeLevel(int percent);

protected:
    void Awake() override;

private:
    void ApplyVolume();

    std::vector<Engine::Ref<Engine::AudioSource>> audioSources_;
    std::vector<float> baseVolumes_;
    int volumeLevel_ = 100;
};

} // namespace Quillon::Audio
