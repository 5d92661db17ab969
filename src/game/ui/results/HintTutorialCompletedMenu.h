#pragma once
#include "framework/ui/Menu.h"

namespace Game::UI::Results {

// Ends the hint tutorial.
class HintTutorialCompletedMenu : public Quillon::UI::Core::Menu {
public:
    void OkClicked();
};

} // namespace Game::UI::Results
