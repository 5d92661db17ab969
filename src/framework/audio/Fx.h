#pragma once
#include "engine/Ref.h"
#include "engine/audio/Audio.h"
#include "framework/ui/Enableable.h"

#include <memory>

namespace Quillon::Audio {

// The sound-effects switch and player: every effect of the game plays through the audio source on this object,
// which is muted while the player has effects off. The choice is kept in the stored preferences.
class Fx : public UI::Core::Enableable {
public:
    static constexpr const char* PrefKey = "QLN_audio_fx_enabled";
    static constexpr const char* VolumePrefKey = "QLN_audio_fx_volume";

    // Plays once, overlapping what already plays; silent while muted.
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);
    bool IsEnabled() const override;
    // Flips the mute flag and stores 1 (on) or 0 (off); saving is left to whoever saves the preferences.
    void ToggleEnabled() override;
    Engine::AudioSource* GetAudioSource() const { return audioSource_.Get(); }
    // The player's effects volume in percent of the configured level, kept in the stored preferences.
    int VolumeLevel() const { return volumeLevel_; }
    void SetVolumeLevel(int percent);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::AudioSource> audioSource_;
    float baseVolume_ = 1.0f;
    int volumeLevel_ = 100;
};

// The stored switch under a key: 1 = on (the default when absent), 0 = off; any other value counts as on.
bool StoredSwitchIsOn(const char* prefKey);
// A stored volume in percent: 100 when absent, anything out of 0..100 brought within it.
int StoredVolumeLevel(const char* prefKey);

} // namespace Quillon::Audio
