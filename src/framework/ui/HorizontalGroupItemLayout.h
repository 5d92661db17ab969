#pragma once
#include "framework/ui/ItemLayout.h"

namespace Quillon::UI::Core {

// Pages ("groups") of rows x columns side by side; each group fills row by row, left to right, rows going down.
class HorizontalGroupItemLayout : public ItemLayout {
public:
    int groupRows = 1;
    int groupCols = 1;
    float itemSpacingX = 100.0f;
    float itemSpacingY = 100.0f;
    // Between group centres.
    float groupSpacingX = 600.0f;
    // Half the scroll area, set whenever the content size is updated, so the first and last groups can be centred.
    float margin = 0.0f;

    void UpdateContentSize(Engine::UI::RectTransform& content, int itemCount) override;
    // Centres the group that holds the item.
    void SetPositionForCurrentIndex(Engine::UI::RectTransform& content, int index) override;
    glm::vec2 ItemCenter(int index) const override;
    float ItemHalfWidth() const override { return itemSpacingX / 2.0f; }

    int GroupSize() const { return groupRows * groupCols; }
    int GroupCount(int itemCount) const { return (itemCount + GroupSize() - 1) / GroupSize(); }
    int GroupIndexForItem(int index) const { return index / GroupSize(); }
    int IndexWithinGroup(int index) const { return index % GroupSize(); }
    int ColIndexWithinGroup(int index) const { return IndexWithinGroup(index) % groupCols; }
    int RowIndexWithinGroup(int index) const { return IndexWithinGroup(index) / groupCols; }
};

} // namespace Quillon::UI::Core
