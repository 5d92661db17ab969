#include "framework/audio/Fx.h"

#include "engine/Error.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Quillon::Audio {

bool StoredSwitchIsOn(const char* prefKey) { return Engine::Preferences::Shared().GetInt(prefKey, 1) != 0; }

int StoredVolumeLevel(const char* prefKey)
{
    return std::clamp(Engine::Preferences::Shared().GetInt(prefKey, 100), 0, 100);
}

void Fx::Awake()
{
    audioSource_ = GetComponent<Engine::AudioSource>();
    if (!audioSource_) Engine::Fail("Fx needs an audio source on its object: ", GetSceneObject().Name());
    if (!StoredSwitchIsOn(PrefKey)) audioSource_->SetMute(true);
    baseVolume_ = audioSource_->volume;
    volumeLevel_ = StoredVolumeLevel(VolumePrefKey);
    audioSource_->SetVolume(baseVolume_ * float(volumeLevel_) / 100.0f);
}

void Fx::SetVolumeLevel(int percent)
{
    volumeLevel_ = std::clamp(percent, 0, 100);
    if (auto* source = audioSource_.Get()) source->SetVolume(baseVolume_ * float(volumeLevel_) / 100.0f);
    Engine::Preferences::Shared().SetInt(VolumePrefKey, volumeLevel_);
}

void Fx::Play(const std::shared_ptr<Engine::AudioClip>& clip)
{
    if (auto* source = audioSource_.Get()) source->PlayOneShot(clip);
}

bool Fx::IsEnabled() const
{
    auto* source = audioSource_.Get();
    // A source that no longer exists counts as off.
    return source && !source->IsMuted();
}

void Fx::ToggleEnabled()
{
    auto* source = audioSource_.Get();
    if (!source) return;
    source->SetMute(!source->IsMuted());
    // The flag is read after the flip, so going from unmuted to muted stores 0.
    Engine::Preferences::Shared().SetInt(PrefKey, source->IsMuted() ? 0 : 1);
}

} // namespace Quillon::Audio
