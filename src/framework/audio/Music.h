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

    // Whether the first source is unmuted.
    bool IsEnabled() const override;
    // Sets every source to the opposite of the first source's mute flag and stores 1 (now on) or 0 (now off);
    // saving is left to whoever saves the preferences.
    void ToggleEnabled() override;
    const std::vector<Engine::Ref<Engine::AudioSource>>& AudioSources() const { return audioSources_; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources_;
};

} // namespace Quillon::Audio
