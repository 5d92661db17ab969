/*
 * Keeps a text element in step with the language in force. Awake finds the element and writes it;
 * Update calls SetText again when the language's address differs from the recorded one. SetText
 * leaves the wording to the subclass's SetSpecificText.
 */
#include "framework/assets/SimpleText.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/assets/LanguageCache.h"
#include "framework/ui/CenterChildren.h"

namespace Quillon::Assets {

Engine::UI::Text& RequireTextElement(Engine::Component& component)
{
    auto* text = component.GetComponent<Engine::UI::Text>();
    if (!text) Engine::Fail("No text element on the object of a text component: ", component.GetSceneObject().Name());
    return *text;
}

void SimpleText::Awake()
{
    text_ = &RequireTextElement(*this);
    SetText(LanguageCache::GetLanguage());
}

void SimpleText::Update(float)
{
    const Language& language = LanguageCache::GetLanguage();
    if (&language != currentLanguage_) SetText(language);
}

void SimpleText::SetText(const Language& language)
{
    currentLanguage_ = &language;
    if (auto* text = text_.Get()) SetSpecificText(*text, language);
    // Must come after the write, since the centring depends on the new text's width.
    UI::Core::CenterChildren::RefreshAncestors(GetSceneObject());
}

} // namespace Quillon::Assets
