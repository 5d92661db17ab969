/*
 * Connects a button's click to the shared Fx player. Awake finds both and registers a listener,
 * Trigger plays the clip, and OnDestroy removes the listener by the number kept from its
 * registration.
 */
#include "framework/audio/ButtonAudio.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "framework/audio/Fx.h"
#include "framework/audio/QLNTags.h"

namespace Quillon::Audio {

void ButtonAudio::Awake()
{
    Engine::SceneObject* fxObject = GetScene().FindWithTag(QLNTags::FX);
    if (fxObject) fx_ = fxObject->GetComponent<Fx>();
    if (!fx_) Engine::Fail("No Fx on a scene object tagged \"Fx\" for the button audio of ", GetSceneObject().Name());
    auto* button = GetComponent<Engine::UI::Button>();
    if (!button) Engine::Fail("ButtonAudio needs a button on its object: ", GetSceneObject().Name());
    // The listener captures a Ref and tests it at each click, so it does not depend on a bare
    // pointer to this component.
    Engine::Ref<ButtonAudio> self(this);
    listener_ = button->onClick.AddListener([self] {
        if (self) self->Trigger();
    });
}

void ButtonAudio::OnDestroy()
{
    if (auto* button = GetComponent<Engine::UI::Button>()) button->onClick.RemoveListener(listener_);
}

void ButtonAudio::Trigger()
{
    if (auto* fx = fx_.Get()) fx->Play(audioClip);
}

} // namespace Quillon::Audio
