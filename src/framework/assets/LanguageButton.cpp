/*
 * Colours a language button and its label by whether LanguageCache reports the button's language
 * as the one in force; nothing here watches for changes, so Refresh must be called again after a
 * switch.
 */
#include "framework/assets/LanguageButton.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/assets/LanguageCache.h"

namespace Quillon::Assets {

void LanguageButton::Refresh()
{
    auto* button = GetComponent<Engine::UI::Button>();
    if (!button) Engine::Fail("LanguageButton needs a button on its object: ", GetSceneObject().Name());
    const bool selected = LanguageCache::GetLanguage().enumValue == language;
    const glm::vec4 color = selected ? selectedColor : defaultColor;
    const glm::vec4 textColor = selected ? selectedTextColor : defaultTextColor;
    if (textColor.w > 0.0f)
        if (auto* label = GetSceneObject().GetComponentInChildren<Engine::UI::Text>()) label->color = textColor;
    Engine::UI::ColorBlock colors = button->colors;
    // All three states share one tint, so hovering over or disabling the button does not hide
    // which language is selected.
    colors.normalColor = color;
    colors.highlightedColor = color;
    colors.disabledColor = color;
    button->colors = colors;
}

} // namespace Quillon::Assets
