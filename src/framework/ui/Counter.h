#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine::UI {
class Text;
}
namespace Quillon::Items {
class RegeneratingItem;
}

namespace Quillon::UI::Core {

// Shows the remaining charges of a regenerating item in the text on its object; writes only on a change.
class Counter : public Engine::Component {
public:
    // Owned by the progress; it outlives the screens.
    const Items::RegeneratingItem* item = nullptr;

    // Negative values and the value already shown are ignored.
    void SetValue(int newValue);
    int Value() const { return value; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    Engine::Ref<Engine::UI::Text> text;
    int value = 0;
    int previousValue = -1;
};

} // namespace Quillon::UI::Core
