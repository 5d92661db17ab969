/*
 * Shows one of several localised texts, chosen by an index drawn from a series. Awake checks the
 * texts, creates the series and calls Next for the first one; each later Next draws another, while
 * Update rewrites the current one when the language in force changes.
 */
#include "framework/assets/SeriesText.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/assets/LanguageCache.h"
#include "framework/assets/SimpleText.h"
#include "framework/data/series/SeriesFactory.h"

namespace Quillon::Assets {

void SeriesText::Awake()
{
    text_ = &RequireTextElement(*this);
    if (texts.empty()) Engine::Fail("SeriesText has no texts: ", GetSceneObject().Name());
    // Checked up front because SetTextForLanguage dereferences the chosen text without a null
    // test.
    for (const auto& text : texts)
        if (!text) Engine::Fail("SeriesText has an empty text: ", GetSceneObject().Name());
    series_ = Data::Core::SeriesFactory::Create(seriesType);
    Next();
}

void SeriesText::Next()
{
    if (!series_) Engine::Fail("SeriesText used before it was created: ", GetSceneObject().Name());
    // The series is given the number of texts and returns an index; at() throws if that lies
    // outside the list, so three texts allow 0 to 2.
    currentText_ = texts.at(static_cast<std::size_t>(series_->Next(static_cast<int>(texts.size()))));
    SetTextForLanguage(LanguageCache::GetLanguage());
}

void SeriesText::Update(float)
{
    const Language& language = LanguageCache::GetLanguage();
    if (&language != currentLanguage_) SetTextForLanguage(language);
}

void SeriesText::SetTextForLanguage(const Language& language)
{
    currentLanguage_ = &language;
    if (auto* text = text_.Get()) text->SetText(currentText_->Get(language));
}

} // namespace Quillon::Assets
