/*
 * Fetches the asset's text in the requested language for the text element, failing with the
 * object's name if no asset is set.
 */
#include "framework/assets/AssetText.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace Quillon::Assets {

void AssetText::SetSpecificText(Engine::UI::Text& text, const Language& language)
{
    if (!asset) Engine::Fail("AssetText has no asset: ", GetSceneObject().Name());
    text.SetText(asset->Get(language));
}

} // namespace Quillon::Assets
