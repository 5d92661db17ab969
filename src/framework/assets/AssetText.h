#pragma once
#include "framework/assets/SimpleText.h"
#include "framework/assets/StringableAsset.h"

namespace Quillon::Assets {

// Shows one asset: a localised text or a number.
class AssetText : public SimpleText {
public:
    StringableAssetRef asset;

protected:
    void SetSpecificText(Engine::UI::Text& text, const Language& language) override;
};

} // namespace Quillon::Assets
