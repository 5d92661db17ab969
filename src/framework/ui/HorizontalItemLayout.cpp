/*
 * Spaces items evenly along one row; with margin 100 and spacing 200, five items need a width of
 * 100 + 800 + 100 = 1000.
 */
#include "framework/ui/HorizontalItemLayout.h"

#include "engine/ui/RectTransform.h"

namespace Quillon::UI::Core {

void HorizontalItemLayout::UpdateContentSize(Engine::UI::RectTransform& content, int itemCount)
{
    content.SetWidth(margin + float(itemCount - 1) * spacing + margin);
}

void HorizontalItemLayout::SetPositionForCurrentIndex(Engine::UI::RectTransform& content, int index)
{
    content.SetAnchoredX(GetScrollAreaWidth() / 2.0f - (margin + spacing * float(index)));
}

} // namespace Quillon::UI::Core
