#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"

namespace Game::UI::Results {

// Ends the hint tutorial. When the tutorial's last hint solved the level, the level's own result screen comes
// after this one; otherwise play goes on on the game screen.
class HintTutorialCompletedMenu : public Quillon::UI::Core::Menu {
public:
    // The screen that OK leads to; the game screen when empty.
    void SetFollowingScreen(Quillon::UI::Core::Menu* screen) { following = screen; }
    void OkClicked();

private:
    Engine::Ref<Quillon::UI::Core::Menu> following;
};

} // namespace Game::UI::Results
