#pragma once
#include "app/screens/ScreenKit.h"

#include <functional>
#include <string>

namespace Game::Audio {
class GameFx;
}

namespace App::Screens {

// A kit button of the start-up and menu screens that plays the button click (through the effects object tagged
// "Fx") and then runs `clicked`.
Engine::UI::Button& MakeMenuButton(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                                   const Engine::Json& element, const std::string& textKey,
                                   Game::Audio::GameFx* fx, std::function<void()> clicked);

// A title or caption that follows the language.
Engine::UI::Text& MakeTitle(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                            const std::string& element, const std::string& textKey);

// An image showing one of the code-drawn icons, laid out by the element and tinted by its "color".
Engine::UI::Image& MakeIcon(Engine::SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                            const Engine::Json& element, const std::string& icon);

} // namespace App::Screens
