/*
 * Reads each value in the given language and puts the results into one template; the base class
 * decides when this runs.
 */
#include "framework/assets/StaticTemplateText.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/assets/CompositeFormat.h"

namespace Quillon::Assets {

void StaticTemplateText::SetSpecificText(Engine::UI::Text& text, const Language& language)
{
    std::vector<std::string> args;
    args.reserve(values.size());
    for (const auto& value : values) {
        if (!value) Engine::Fail("StaticTemplateText has an empty value: ", GetSceneObject().Name());
        args.push_back(value->Get(language));
    }
    // With the template "{0}/{1}" and values reading "3" and "10", the element shows "3/10".
    text.SetText(CompositeFormat(textTemplate, args));
}

} // namespace Quillon::Assets
