#pragma once
#include "framework/ui/ItemLayout.h"

namespace Quillon::UI::Core {

// One row of evenly spaced items.
class HorizontalItemLayout : public ItemLayout {
public:
    // Between item centres.
    float spacing = 200.0f;
    // From the content's left edge to the first centre, and from the last centre to the right edge.
    float margin = 100.0f;

    void UpdateContentSize(Engine::UI::RectTransform& content, int itemCount) override;
    // Puts item index's centre in the middle of the scroll area.
    void SetPositionForCurrentIndex(Engine::UI::RectTransform& content, int index) override;
    glm::vec2 ItemCenter(int index) const override { return {margin + spacing * float(index), 0.0f}; }
    float ItemHalfWidth() const override { return spacing / 2.0f; }
};

} // namespace Quillon::UI::Core
