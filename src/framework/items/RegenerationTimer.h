#pragma once
#include "engine/Component.h"
#include "framework/items/RegeneratingItem.h"
#include "framework/progress/AbstractProgress.h"
#include "framework/ui/Transformations.h"
#include "framework/ui/TransformationsDefinition.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quillon::Items {

// The countdown to an item's refill, shown only while no charge is left; it also performs the refill when due.
// The shown text is plain state until the text element it drives is attached.
class RegenerationTimer : public Engine::Component {
public:
    RegenerationTimer(RegeneratingItem& regeneratingItem, Progress::AbstractProgress& owner)
        : item(&regeneratingItem), progress(&owner)
    {
    }

    RegeneratingItem* item;
    Progress::AbstractProgress* progress;
    // The pulse played by Highlight (scale or position transformations of this object).
    UI::Core::TransformationsDefinition highlightTransformationsDefinition;
    // Receives the countdown text whenever it changes (the screen's text element).
    std::function<void(const std::string&)> onTextChanged;

    // Re-reads the item; also called whenever the hint choices open.
    void Refresh();
    // Starts the pulse; a pulse already running is replaced.
    void Highlight();
    bool IsHighlighting() const { return highlightTransformations.has_value(); }

    bool IsActive() const { return active; }
    std::int64_t CompletedTime() const { return completedTime; }
    const std::string& Text() const { return text; }

protected:
    void Awake() override { Refresh(); }
    void Update(float deltaTime) override;

private:
    std::int64_t completedTime = 0;
    // -1 so that the first update always writes the text.
    std::int64_t previousSecondsRemaining = -1;
    bool active = false;
    std::string text;
    std::optional<UI::Core::Transformations> highlightTransformations;
};

} // namespace Quillon::Items
