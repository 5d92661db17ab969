#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <glm/vec2.hpp>

namespace Quillon::UI::Core {
class Menu;
class Menus;
}
namespace Quillon::Data::Spatial {
class Direction;
}
namespace Game::Assets {
struct SharedAssets;
}
namespace Game::Characters {
class Character;
}
namespace Game::Slots {
class Slot;
}
namespace Game::UI::Hints {
class HintTutorial;
}

namespace Game::Levels {

class InputManager;

// Play with the keys alone (a game controller arrives as the same keys). The arrows or WASD move a selection
// between the creatures on the board, to the nearest one that way on the screen. Space or Return takes the
// selected creature as a finger would and the next arrow swipes it; shift with an arrow swipes at once; Space,
// Return or Escape again lets go without a move. The board is seen at an angle, so each arrow swipes along the
// grid direction that looks nearest to it once turned a little anticlockwise (so Up swipes as a finger swiping
// straight up does).
//
// Everything goes through the input manager's pointer handlers with the creature's own position, so a key
// obeys what a touch obeys: nothing while a move plays or the level has ended, only the shown move while a
// tutorial or hint pointer forces one. Keys count only while the game screen is the current one and at rest.
class KeyboardPlay : public Engine::Component {
public:
    Engine::Ref<Quillon::UI::Core::Menus> menus;
    Engine::Ref<Quillon::UI::Core::Menu> gameMenu;
    // While its overlay covers the board, the board takes no keys, as it takes no touches.
    Engine::Ref<UI::Hints::HintTutorial> hintTutorial;
    const Assets::SharedAssets* a = nullptr;

    // Screen directions in pixels, y down: (0, -1) is up.
    void MoveSelection(const glm::vec2& screenDirection);
    // Takes the selected creature (choosing one first when none is); false when the input manager did not take
    // it (blocked, or no creature).
    bool Take();
    // Lets go of a taken creature without a move.
    void LetGo();
    // Swipes the selected creature (taking it first) along the grid direction for the screen direction; true
    // when a move started.
    bool Swipe(const glm::vec2& screenDirection);
    // The grid direction an arrow pointing that way on the screen swipes.
    const Quillon::Data::Spatial::Direction& GridDirectionFor(const glm::vec2& screenDirection) const;

    bool Taken() const { return taken_; }
    // The selected creature's cell, or null when none is selected (or it has left the board).
    Slots::Slot* SelectedSlot() const;
    Engine::SceneObject* Marker() const { return marker_.Get(); }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    bool ScreenAtRest() const;
    void Select(Slots::Slot* slot);
    Slots::Slot* SelectDefault();
    void PlaceMarker();

    Engine::Ref<InputManager> input_;
    Engine::Ref<Characters::Character> selected_;
    Engine::Ref<Engine::SceneObject> marker_;
    bool taken_ = false;
};

} // namespace Game::Levels
