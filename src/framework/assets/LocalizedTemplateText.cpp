/*
 * Fills a localised template with the values last given and writes it to the text element of the
 * same object. Populate stores the values and writes at once; Update then compares the address of
 * the language in force with the one last written and writes again when they differ.
 */
#include "framework/assets/LocalizedTemplateText.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/assets/LanguageCache.h"
#include "framework/assets/SimpleText.h"

namespace Quillon::Assets {

void LocalizedTemplateText::Awake() { text_ = &RequireTextElement(*this); }

void LocalizedTemplateText::Populate(std::vector<TextArgument> args)
{
    args_ = std::move(args);
    SetText(LanguageCache::GetLanguage());
}

void LocalizedTemplateText::Update(float)
{
    if (!args_) return;
    const Language& language = LanguageCache::GetLanguage();
    if (&language != currentLanguage_) SetText(language);
}

void LocalizedTemplateText::SetText(const Language& language)
{
    if (!localizedTemplate) Engine::Fail("LocalizedTemplateText has no template: ", GetSceneObject().Name());
    // Filled before its element is found (while the screen is still being built): the first update writes it.
    auto* text = text_.Get();
    if (!text) return;
    // Recorded only once the element exists: set any earlier, it would make Update see no
    // difference and the text would stay unwritten.
    currentLanguage_ = &language;
    text->SetText(localizedTemplate->Populated(language, args_ ? *args_ : std::vector<TextArgument>{}));
}

} // namespace Quillon::Assets
