#pragma once
#include "engine/Ref.h"
#include "engine/audio/Audio.h"

namespace Quillon::Audio {

// A free-standing sound source (for example in an effect's template) that follows the sound-effects switch as it
// stands when the source is created; it does not follow later changes.
class PlaySound : public Engine::Component {
public:
    static constexpr const char* PrefKey = "QLN_audio_fx_enabled";

    Engine::AudioSource* GetAudioSource() const { return audioSource_.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::AudioSource> audioSource_;
};

} // namespace Quillon::Audio
