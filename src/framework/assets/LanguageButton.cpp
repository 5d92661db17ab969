/*
 * Compares this button's language with the one in force and writes the matching colour to the
 * button. The result is not kept up to date by itself: after a language change, Refresh must be
 * called again.
 */
#include "framework/assets/LanguageButton.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/assets/LanguageCache.h"

namespace Quillon::Assets {

void LanguageButton::Refresh()
{
    auto* button = GetComponent<Engine::UI::Button>();
    if (!button) Engine::Fail("LanguageButton needs a button on its object: ", GetSceneObject().Name());
    const glm::vec4 color = LanguageCache::GetLanguage().enumValue == language ? selectedColor : defaultColor;
    Engine::UI::ColorBlock colors = button->colors;
    colors.normalColor = color;
    colors.highlightedColor = color;
    colors.disabledColor = color;
    button->colors = colors;
}

} // namespace Quillon::Assets
