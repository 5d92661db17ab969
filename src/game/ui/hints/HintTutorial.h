#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "framework/levels/LevelId.h"

#include <cstdint>
#include <vector>

namespace Quillon::UI::Core {
class Menu;
class Menus;
}
namespace Game::Levels {
struct Level;
}

namespace Game::UI::Hints {

// One page of the hint tutorial: the text objects shown on it.
struct HintTutorialPage {
    std::vector<Engine::Ref<Engine::SceneObject>> values;
};

// The page-by-page overlay on the one level that teaches hints. Its children are the overlay.
class HintTutorial : public Engine::Component {
public:
    // No level until the scene names one.
    Quillon::Levels::Core::LevelId tutorialLevelId{0, 0};
    Engine::Ref<Engine::SceneObject> veil;
    std::vector<HintTutorialPage> textsPerPage;
    Engine::Ref<Engine::SceneObject> arrow;
    Engine::Ref<Quillon::UI::Core::Menus> menus;

    void LevelStarted(const Levels::Level& level);
    void SetActivePage(int page);
    bool IsActive() const { return active; }
    void HintClicked();
    void ControlReturningAfterMove(bool shouldOfferHint);
    // The level was solved while the tutorial ran (its last hint led to the goal): the tutorial ends on its
    // completed screen, which then leads to `resultScreen`. False when the tutorial is not running.
    bool LevelCompleted(Quillon::UI::Core::Menu& resultScreen);
    bool InForeground() const;
    int CurrentPage() const { return currentPage; }

private:
    void DeactivateChildren();

    std::int32_t currentPage = 0;
    bool active = false;
};

} // namespace Game::UI::Hints
