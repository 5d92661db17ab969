#pragma once
#include "engine/Component.h"
#include "framework/items/RegeneratingItem.h"
#include "framework/progress/AbstractProgress.h"

#include <cstdint>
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

    // Re-reads the item; also called whenever the hint choices open.
    void Refresh();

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
};

} // namespace Quillon::Items
