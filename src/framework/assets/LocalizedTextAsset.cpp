/*
 * Maps a language to one of thirteen string fields and fills the placeholders of the text found
 * there. Get accepts only languages from the table, Field picks the member by enumeration value,
 * and Populated hands the result to CompositeFormat.
 */
#include "framework/assets/LocalizedTextAsset.h"

#include "engine/Error.h"

namespace Quillon::Assets {

// The order must match LanguageEnum, since the texts loader uses one index for both: index 2 is
// "german" and also LanguageEnum::de.
const std::array<const char*, LANGUAGE_COUNT> LocalizedTextAsset::FIELD_NAMES = {
    "english", "swedish", "german",     "french",  "spanish",  "portuguese", "italian",
    "russian", "thai",    "indonesian", "chinese", "japanese", "korean"};

std::string& LocalizedTextAsset::Field(LanguageEnum language)
{
    // Reuses the const overload so that the switch exists once; the cast restores the write access
    // the caller already has.
    return const_cast<std::string&>(static_cast<const LocalizedTextAsset&>(*this).Field(language));
}

const std::string& LocalizedTextAsset::Field(LanguageEnum language) const
{
    switch (language) {
    case LanguageEnum::en: return english;
    case LanguageEnum::sv: return swedish;
    case LanguageEnum::de: return german;
    case LanguageEnum::fr: return french;
    case LanguageEnum::es: return spanish;
    case LanguageEnum::pt: return portuguese;
    case LanguageEnum::it: return italian;
    case LanguageEnum::ru: return russian;
    case LanguageEnum::th: return thai;
    case LanguageEnum::id: return indonesian;
    case LanguageEnum::zh: return chinese;
    case LanguageEnum::ja: return japanese;
    case LanguageEnum::ko: return korean;
    }
    // Reached only by a value outside the enumeration, such as 13 cast to LanguageEnum.
    return english;
}

std::string LocalizedTextAsset::Get(const Language& language) const
{
    // Only the thirteen table languages have a field of their own; anything else reads as English.
    for (const Language* known : Language::ALL)
        if (known == &language) return Field(language.enumValue);
    return english;
}

std::string LocalizedTextAsset::Populated(const Language& language, std::span<const TextArgument> args) const
{
    return CompositeFormat(Get(language), args);
}

} // namespace Quillon::Assets
