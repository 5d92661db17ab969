/*
 * Mutes the audio source on its own object in Awake if the stored effects switch is off, and does
 * not read the switch again.
 */
#include "framework/audio/PlaySound.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "framework/audio/Fx.h"

namespace Quillon::Audio {

void PlaySound::Awake()
{
    audioSource_ = GetComponent<Engine::AudioSource>();
    if (!audioSource_) Engine::Fail("PlaySound needs an audio source on its object: ", GetSceneObject().Name());
    if (!StoredSwitchIsOn(PrefKey)) audioSource_->SetMute(true);
}

} // namespace Quillon::Audio
