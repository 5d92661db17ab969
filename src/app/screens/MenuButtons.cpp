/*
 * Adds menu behaviour to the plain pieces of the screen kit: icons, a click sound and a click
 * handler. The kit does the layout first, and these functions then change the components it
 * returns.
 */
#include "app/screens/MenuButtons.h"

#include "app/screens/Icons.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/ButtonAudio.h"
#include "game/audio/GameFx.h"

namespace App::Screens {

Engine::UI::Button& MakeMenuButton(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                                   const Engine::Json& element, const std::string& textKey, Game::Audio::GameFx* fx,
                                   std::function<void()> clicked)
{
    Engine::UI::Button& button = MakeButton(parent, name, layout, element, textKey);
    // The icon goes on the Image that MakeButton created for the button's panel, so the component
    // is there to be found.
    if (const std::string icon = layout.String(element, "icon", ""); !icon.empty())
        button.GetSceneObject().GetComponent<Engine::UI::Image>()->texture = Icon(icon);
    // Without an effects object the button simply gets no sound component.
    if (fx) {
        auto* audio = button.GetSceneObject().AddComponent<Quillon::Audio::ButtonAudio>();
        audio->audioClip = fx->button;
    }
    // An empty function is not registered, because calling one would throw std::bad_function_call
    // on the click.
    if (clicked) button.onClick.AddListener(std::move(clicked));
    return button;
}

Engine::UI::Text& MakeTitle(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                            const std::string& element, const std::string& textKey)
{
    return MakeLabel(parent, name, layout, layout.Element(element), textKey);
}

Engine::UI::Image& MakeIcon(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                            const Engine::Json& element, const std::string& icon)
{
    Engine::UI::Image& image = MakePanel(parent, name, layout, element);
    image.texture = Icon(icon);
    // Lets the pointer pass through, so an icon laid over a button does not take its clicks.
    image.raycastTarget = false;
    return image;
}

} // namespace App::Screens
