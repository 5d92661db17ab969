#pragma once
#include "framework/ui/Menu.h"

namespace Quillon::Assets {
class LanguageButton;
}

namespace Game::UI::Language {

// One button per language, each in its own name and script; the one in force is marked.
class LanguageMenu : public Quillon::UI::Core::Menu {
public:
    void TransitionInStarting() override { RefreshLanguageButtons(); }
    void RefreshLanguageButtons();
    // Every text of the game follows on the next frame.
    void LanguageSelected(Quillon::Assets::LanguageButton& button);
    void ReturnClicked();
};

} // namespace Game::UI::Language
