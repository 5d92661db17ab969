#include "framework/audio/Music.h"

#include "engine/Error.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "framework/audio/Fx.h"

#include <algorithm>

namespace Quillon::Audio {

void Music::Awake()
{
    for (auto* source : GetSceneObject().GetComponents<Engine::AudioSource>()) audioSources_.emplace_back(source);
    if (audioSources_.empty()) Engine::Fail("Music needs at least one audio source on its object: ", GetSceneObject().Name());
    if (!StoredSwitchIsOn(PrefKey))
        for (auto& source : audioSources_) source->SetMute(true);
    for (auto& source : audioSources_) baseVolumes_.push_back(source->volume);
    volumeLevel_ = StoredVolumeLevel(VolumePrefKey);
    ApplyVolume();
}

void Music::ApplyVolume()
{
    for (std::size_t i = 0; i < audioSources_.size(); ++i)
        if (auto* source = audioSources_[i].Get()) source->SetVolume(baseVolumes_[i] * float(volumeLevel_) / 100.0f);
}

void Music::SetVolumeLevel(int percent)
{
    volumeLevel_ = std::clamp(percent, 0, 100);
    ApplyVolume();
    Engine::Preferences::Shared().SetInt(VolumePrefKey, volumeLevel_);
}

bool Music::IsEnabled() const
{
    auto* first = audioSources_.empty() ? nullptr : audioSources_.front().Get();
    return first && !first->IsMuted();
}

void Music::ToggleEnabled()
{
    auto* first = audioSources_.empty() ? nullptr : audioSources_.front().Get();
    if (!first) return;
    // Read before the loop, which changes the first source too: with two unmuted sources, reading
    // it again each time would mute the first and leave the second unmuted.
    bool wasMuted = first->IsMuted();
    for (auto& source : audioSources_)
        if (source) source->SetMute(!wasMuted);
    Engine::Preferences::Shared().SetInt(PrefKey, wasMuted ? 1 : 0);
}

} // namespace Quillon::Audio
