#pragma once
#include "framework/assets/SimpleText.h"
#include "framework/assets/StringableAsset.h"

#include <string>
#include <vector>

namespace Quillon::Assets {

// A template that is the same in every language ("{0}/{1}", "x{0}"), filled with assets read in the language
// in force, one per placeholder in placeholder order.
class StaticTemplateText : public SimpleText {
public:
    std::string textTemplate;
    std::vector<StringableAssetRef> values;

protected:
    void SetSpecificText(Engine::UI::Text& text, const Language& language) override;
};

} // namespace Quillon::Assets
