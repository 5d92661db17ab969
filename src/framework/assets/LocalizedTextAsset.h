#pragma once
#include "framework/assets/CompositeFormat.h"
#include "framework/assets/StringableAsset.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace Quillon::Assets {

// One text in each of the thirteen languages; a text may be a template with placeholders {0}, {1}, ...
class LocalizedTextAsset : public StringableAsset {
public:
    std::string english;
    std::string swedish;
    std::string german;
    std::string french;
    std::string spanish;
    std::string portuguese;
    std::string italian;
    std::string russian;
    std::string thai;
    std::string indonesian;
    std::string chinese;
    std::string japanese;
    std::string korean;

    // The field of that language, as it is: an empty field stays empty (no fall-back to English).
    std::string Get(const Language& language) const override;
    // Get(language) with its placeholders filled by the arguments.
    std::string Populated(const Language& language, std::span<const TextArgument> args) const;
    std::string Populated(const Language& language, std::initializer_list<TextArgument> args) const
    {
        return Populated(language, std::span<const TextArgument>(args.begin(), args.size()));
    }

    // The field for a language enumeration value, in declaration order.
    std::string& Field(LanguageEnum language);
    const std::string& Field(LanguageEnum language) const;
    // The field names in declaration order ("english", ..., "korean"), as the texts files name them.
    static const std::array<const char*, LANGUAGE_COUNT> FIELD_NAMES;
};

using LocalizedTextAssetRef = std::shared_ptr<const LocalizedTextAsset>;

} // namespace Quillon::Assets
