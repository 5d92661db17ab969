/*
 * Puts the title, greeting and two buttons on the scene's welcome menu, and lets other code press
 * play on it. The builder must run first, because the press looks the button up by the name given
 * there.
 */
#include "app/screens/welcome/WelcomeScreen.h"

#include "app/level/LevelScene.h"
#include "app/screens/MenuButtons.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/DependentPosition.h"
#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/welcome/WelcomeMenu.h"

namespace App::Screens {

void BuildWelcomeScreen(Level::LevelScene& world)
{
    Game::UI::Welcome::WelcomeMenu& menu = *world.screens.welcomeMenu;
    Engine::SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("welcome");
    MakeTitle(root, "Title", layout, "title", "game_title");
    MakeTitle(root, "Greeting", layout, "greeting", "welcome");
    Game::UI::Welcome::WelcomeMenu* m = &menu;
    Engine::UI::Button& play =
        MakeMenuButton(root, "PlayButton", layout, layout.Element("playButton"), "play", world.services.fx,
                       [m] { m->PlayClicked(); });
    Engine::UI::Button& mainMenu = MakeMenuButton(root, "MainMenuButton", layout, layout.Element("mainMenuButton"),
                                                  "main_menu", world.services.fx, [m] { m->MenuClicked(); });
    // The menu and the position condition below both refer to this same object, so hiding it is
    // what moves the play button.
    menu.menuButton = &mainMenu.GetSceneObject();
    // Alone, the play button moves down to where the pair would have had its middle.
    auto* dependent = play.GetSceneObject().AddComponent<Quillon::UI::Core::DependentPosition>();
    dependent->applyToY = true;
    // Must be the same position the play button was laid out with, as the shift is measured from
    // it.
    dependent->originalPosition = layout.Vec2(layout.Element("playButton"), "position");
    Quillon::UI::Core::PositionCondition condition;
    condition.watchedObject = &mainMenu.GetSceneObject();
    // The shift for when the main-menu button is inactive; only its vertical part is switched on
    // above.
    condition.inactiveDelta = layout.Vec2(layout.Element("playButton"), "aloneDelta");
    dependent->conditions.push_back(condition);
    menu.dependents.emplace_back(dependent);
    menu.progress = world.services.progress;
}

bool PressPlayOnWelcome(Level::LevelScene& world)
{
    if (!world.screens.menus || world.screens.menus->CurrentMenu() != world.screens.welcomeMenu) return false;
    // Found by name, so renaming the button in BuildWelcomeScreen makes this return false.
    auto* play = world.screens.welcomeMenu->GetSceneObject().FindChild("PlayButton");
    auto* button = play ? play->GetComponent<Engine::UI::Button>() : nullptr;
    // Also false when the click itself reports that it was not taken.
    return button && button->Click();
}

} // namespace App::Screens
