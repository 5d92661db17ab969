#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/levels/InputSettings.h"
#include "game/levels/SlotSelector.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Quillon::UI::Core {
class Menu;
}
namespace Quillon::Data::Spatial {
class Direction;
}
namespace Game::Assets {
struct SharedAssets;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Guidance {
class Pointers;
}
namespace Game::Moves::Core {
class Move;
}

namespace Game::Levels {

class LevelMovement;

// Turns a touch and a swipe on the board into a move request: picks the touched creature, shows the selection
// marker, waits until the finger has travelled far enough and asks the driver for the move in the swipe's
// dominant direction. Blocked while a move plays; the driver gives control back.
class InputManager : public Engine::Component {
public:
    enum class State : std::int32_t { IDLE = 0, SWIPING = 1, BLOCKED = 2 };

    Engine::Ref<Quillon::UI::Core::Menu> gameMenu;
    Engine::Ref<Audio::GameFx> fx;
    // World units (one cell is one unit).
    float downDistanceThreshold = DEFAULT_INPUT.downDistanceThreshold;
    float moveDistanceThreshold = DEFAULT_INPUT.moveDistanceThreshold;
    float upDistanceThreshold = DEFAULT_INPUT.upDistanceThreshold;
    std::string solutionString;
    const Assets::SharedAssets* a = nullptr;

    void PointerDown(const glm::vec3& position);
    void PointerMove(const glm::vec3& position) { AttemptMoveIfThresholdExceeded(position, moveDistanceThreshold); }
    void PointerUp(const glm::vec3& position);
    void AttemptMoveIfThresholdExceeded(const glm::vec3& position, float threshold);
    void AttemptMove(Slots::Slot& fromSlot, Slots::Slot* toSlot);
    void ScaleDownAndForgetAnyExistingSelection();

    void SetIdle();
    void SetBlocked();
    void ReturnControl();
    State GetState() const { return state; }
    LevelMovement* GetLevelMovement() const { return levelMovement.Get(); }
    void SetSlotSelector(std::unique_ptr<SlotSelector> selector) { slotSelector = std::move(selector); }
    const SlotSelector* GetSlotSelector() const { return slotSelector.get(); }
    Slots::Slot* FromSlot() const { return fromSlot.Get(); }
    Engine::SceneObject* CurrentSelection() const { return currentSelection.Get(); }

    // Solution-recording aid.
    void LevelCompleted();
    void Undo();
    void ClearSolution() { solutionString.clear(); }

protected:
    void Awake() override;

private:
    void RecordMove(const Slots::Slot& from, const Quillon::Data::Spatial::Direction& direction);

    Engine::Ref<Guidance::Pointers> pointers;
    Engine::Ref<LevelMovement> levelMovement;
    std::unique_ptr<SlotSelector> slotSelector;
    State state = State::IDLE;
    Engine::Ref<Slots::Slot> fromSlot;
    glm::vec3 startPosition{0.0f};
    Engine::Ref<Engine::SceneObject> currentSelection;
};

} // namespace Game::Levels
