/*
 * Lays items out on pages of rows and columns and scrolls by whole pages. UpdateContentSize has to
 * run before the other two methods, because both read the margin it stores.
 */
#include "framework/ui/HorizontalGroupItemLayout.h"

#include "engine/ui/RectTransform.h"

namespace Quillon::UI::Core {

glm::vec2 HorizontalGroupItemLayout::ItemCenter(int index) const
{
    // Offset of the first column from the group's centre: 3 columns spaced 100 apart give -100, so
    // the columns land at -100, 0 and 100.
    const float x0 = -float(groupCols - 1) * itemSpacingX / 2.0f;
    const float y0 = float(groupRows - 1) * itemSpacingY / 2.0f;
    return {margin + groupSpacingX * float(GroupIndexForItem(index)) + x0 +
                itemSpacingX * float(ColIndexWithinGroup(index)),
            y0 - itemSpacingY * float(RowIndexWithinGroup(index))};
}

void HorizontalGroupItemLayout::UpdateContentSize(Engine::UI::RectTransform& content, int itemCount)
{
    margin = GetScrollAreaWidth() / 2.0f;
    content.SetWidth(margin + float(GroupCount(itemCount) - 1) * groupSpacingX + margin);
}

void HorizontalGroupItemLayout::SetPositionForCurrentIndex(Engine::UI::RectTransform& content, int index)
{
    content.SetAnchoredX(GetScrollAreaWidth() / 2.0f - (margin + groupSpacingX * float(GroupIndexForItem(index))));
}

} // namespace Quillon::UI::Core
