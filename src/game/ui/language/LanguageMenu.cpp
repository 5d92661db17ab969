/*
 * Switches the game's language when a language button is chosen and then refreshes the buttons, so
 * that the mark moves to the new language. The same refresh runs whenever the menu starts to come
 * in.
 */
#include "game/ui/language/LanguageMenu.h"

#include "engine/SceneObject.h"
#include "framework/assets/Language.h"
#include "framework/assets/LanguageButton.h"
#include "framework/assets/LanguageCache.h"
#include "framework/ui/Menus.h"
#include "game/ui/settings/SettingsMenu.h"

namespace Game::UI::Language {

void LanguageMenu::RefreshLanguageButtons()
{
    for (auto* button : GetSceneObject().GetComponentsInChildren<Quillon::Assets::LanguageButton>(false)) button->Refresh();
}

void LanguageMenu::LanguageSelected(Quillon::Assets::LanguageButton& button)
{
    Quillon::Assets::LanguageCache::ChangeSelectedLanguage(Quillon::Assets::Language::ForEnum(button.language));
    RefreshLanguageButtons();
}

void LanguageMenu::ReturnClicked() { menus->Transition<Settings::SettingsMenu>(); }

} // namespace Game::UI::Language
