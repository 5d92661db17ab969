/*
 * Builds the main menu's widgets under its object and hands the menu the ones it works with. The
 * level selector is a chain: the instantiator gets one template per level state and the
 * customizer, and the dynamic scroll gets the instantiator, the item layout and the scroll rect.
 * Order matters: the menu's progress is set before the pack buttons, which count the packs through
 * it, and the coin display comes before the expenditure, which needs its inventory and is passed
 * on to the customizer. Presses reach the menu, the world or a level button through the listeners
 * added here.
 */
#include "app/screens/main/MainScreen.h"

#include "app/art/Motions.h"

#include "app/level/DailyPuzzle.h"
#include "app/level/LevelScene.h"
#include "app/screens/Icons.h"
#include "app/screens/MenuButtons.h"
#include "app/screens/coins/CoinDisplay.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/animation/ScaleAnimation.h"
#include "framework/audio/ButtonAudio.h"
#include "framework/assets/AssetText.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/levels/LevelButton.h"
#include "framework/levels/LevelButtonInstantiator.h"
#include "framework/ui/DynamicScroll.h"
#include "framework/ui/HorizontalItemLayout.h"
#include "framework/ui/ProgressBar.h"
#include "game/audio/GameFx.h"
#include "game/coins/CoinAction.h"
#include "game/coins/Expenditure.h"
#include "game/persistence/Progress.h"
#include "game/ui/main/GameLevelButtonCustomizer.h"
#include "game/ui/main/LevelPackButton.h"
#include "game/ui/main/LevelSelectorKeys.h"
#include "framework/ui/Menus.h"
#include "game/coins/CoinInventory.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/coins/Prices.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/main/MainMenu.h"

namespace App::Screens {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using Quillon::Levels::Core::LevelState;

namespace {

// Makes one pack's button, works out its place in the grid from index, and hands its parts to the
// LevelPackButton that answers its clicks. menu.progress must be set beforehand, because the pack
// count is read from it.
void BuildPackButton(SceneObject& row, const Game::Persistence::LevelPack& pack, int index, const ScreenLayout& layout,
                     Game::UI::Main::MainMenu& menu, Game::Audio::GameFx* fx)
{
    const Engine::Json& e = layout.Element("packButton");
    // At least 1, since index is divided by it below; a 0 in the config would otherwise divide by
    // zero.
    const int perRow = std::max(1, layout.Integer(layout.json, "packsPerRow"));
    const glm::vec2 spacing = layout.Vec2(e, "spacing");
    const int packs = int(menu.progress->levelPacks.size());
    const int rowIndex = index / perRow, column = index % perRow;
    // The last row may be shorter than the others. With 7 packs and 4 per row, index 5 falls in
    // row 1, column 1, and that row holds min(4, 7 - 4) = 3.
    const int inRow = std::min(perRow, packs - rowIndex * perRow);

    // The handler is left empty here, because the LevelPackButton it has to call is added to this
    // button's own object only afterwards.
    Engine::UI::Button& button = MakeMenuButton(row, "PackButton" + std::to_string(pack.number), layout, e, "", fx, {});
    SceneObject& object = button.GetSceneObject();
    // Centres each row on the anchor, however many packs it holds. With spacing.x 100, three packs
    // sit at -100, 0 and 100, and two at -50 and 50. Later rows go down by spacing.y each.
    RectTransform::Of(object).SetAnchoredPosition(
        {(float(column) - float(inRow - 1) / 2.0f) * spacing.x, -float(rowIndex) * spacing.y});
    auto* circle = object.GetComponent<Engine::UI::Image>();
    circle->texture = Icon("disc");
    auto* packButton = object.AddComponent<Game::UI::Main::LevelPackButton>();
    packButton->levelPack = pack;
    packButton->mainMenu = &menu;
    packButton->circle = circle;
    packButton->lockedBackgroundColor = layout.Color(e, "lockedBackgroundColor");
    packButton->lockedTextColor = layout.Color(e, "lockedTextColor");
    packButton->unlockedTextColor = layout.Color(e, "unlockedTextColor");
    // The listener tests this Ref at every click instead of keeping a plain pointer to the
    // component.
    Engine::Ref<Game::UI::Main::LevelPackButton> ref(packButton);
    button.onClick.AddListener([ref] {
        if (ref) ref->Clicked();
    });
    packButton->ring = &MakeIcon(object, "Ring", layout, layout.Element("packRing"), "ring").GetSceneObject();
    packButton->numberText = &MakeLabel(object, "Number", layout, layout.Element("packNumber"));
    packButton->lockedIcon = &MakeIcon(object, "LockedIcon", layout, layout.Element("packLock"), "lock").GetSceneObject();
    Engine::UI::Text& criteria = MakeLabel(object, "UnlockCriteria", layout, layout.Element("packCriteria"));
    packButton->unlockCriteria = &criteria.GetSceneObject();
    packButton->unlockCriteriaText = &criteria;
    Engine::UI::Image& banner = MakePanel(object, "NewBanner", layout, layout.Element("packNewBanner"));
    // The banner lies on the button, so it must not take the pointer hits meant for it. The
    // progress bar and its fill are treated the same way.
    banner.raycastTarget = false;
    MakeLabel(banner.GetSceneObject(), "Label", layout, layout.Element("packNewBannerText"), "new_pack");
    packButton->newBanner = &banner.GetSceneObject();
    Engine::UI::Image& barBack = MakePanel(object, "ProgressBar", layout, layout.Element("packProgressBar"));
    barBack.raycastTarget = false;
    Engine::UI::Image& fill = MakePanel(barBack.GetSceneObject(), "Fill", layout, layout.Element("packProgressFill"));
    fill.raycastTarget = false;
    auto* bar = barBack.GetSceneObject().AddComponent<Quillon::UI::Core::ProgressBar>();
    bar->fill = &fill.GetRectTransform();
    bar->minimumIfGtZero = layout.Number(layout.Element("packProgressBar"), "minimumIfGtZero");
    bar->maximumIfLtOne = layout.Number(layout.Element("packProgressBar"), "maximumIfLtOne");
    packButton->progressBar = bar;
    packButton->completedStar = &MakeIcon(object, "CompletedStar", layout, layout.Element("packStar"), "star").GetSceneObject();
}

// The template of the level buttons of one state: an object with the LevelButton, holding the button itself
// (named LevelButton<number> when it is made) with its number, edge ring and star.
Engine::Template LevelButtonTemplate(LevelState state, const ScreenLayout& layout, Game::Audio::GameFx* fx)
{
    // Everything is captured by value, the layout included: the template is stored in the
    // instantiator and can run after BuildMainScreen has returned and its own layout is gone.
    return Engine::Template{"Level Button", [state, layout, fx](SceneObject& root) {
        const Engine::Json& e = layout.Element("levelButton");
        // The same left-middle anchor as the content row's, so a button's x counts from the row's
        // left edge.
        RectTransform::Of(root).SetAnchors({0.0f, 0.5f});
        RectTransform::Of(root).sizeDelta = layout.Vec2(e, "size");
        auto* levelButton = root.AddComponent<Quillon::Levels::Selector::LevelButton>();
        Engine::Ref<Quillon::Levels::Selector::LevelButton> ref(levelButton);
        // No click of its own: the level's start plays it, and a refused purchase plays the stop clip instead.
        Engine::UI::Button& button = MakeMenuButton(root, "LevelButton", layout, layout.Element("levelButtonFace"),
                                                    "", nullptr, {});
        button.GetSceneObject().GetComponent<Engine::UI::Image>()->texture = Icon("disc");
        // An unlockable level is bought first: a press triggers the CoinAction, and LevelClicked
        // is only the action it holds. The other states call LevelClicked directly. No price is
        // set here; unlockPrice goes to the customizer instead.
        if (state == LevelState::UNLOCKABLE) {
            auto* action = button.GetSceneObject().AddComponent<Game::Coins::CoinAction>();
            action->action = [ref] {
                if (ref) ref->LevelClicked();
            };
            // Without fx there is no clip to give, and the action keeps its default failSound.
            if (fx) action->failSound = fx->stop;
            Engine::Ref<Game::Coins::CoinAction> actionRef(action);
            button.onClick.AddListener([actionRef] {
                if (actionRef) actionRef->Trigger();
            });
            MakeIcon(button.GetSceneObject(), "Coin", layout, layout.Element("levelPriceCoin"), "disc");
            MakeLabel(button.GetSceneObject(), "Price", layout, layout.Element("levelPrice"));
            Engine::UI::Text& notice =
                MakeLabel(root, "NotEnoughCoins", layout, layout.Element("levelNotEnoughCoins"), "not_enough_coins");
            action->notEnoughCoins = &notice.GetSceneObject();
        } else {
            MakeLabel(button.GetSceneObject(), "Number", layout, layout.Element("levelNumber"));
            button.onClick.AddListener([ref] {
                if (ref) ref->LevelClicked();
            });
        }
        // This adds to the else branch above, which locked levels also pass through. A locked
        // button therefore has a number and a lock, and a press both calls LevelClicked and plays
        // the shake.
        if (state == LevelState::LOCKED) {
            MakeIcon(button.GetSceneObject(), "Lock", layout, layout.Element("levelLock"), "lock");
            auto* shake = button.GetSceneObject().AddComponent<Art::Shake>();
            Engine::Ref<Art::Shake> shakeRef(shake);
            button.onClick.AddListener([shakeRef] {
                if (shakeRef) shakeRef->Play();
            });
            if (fx) button.GetSceneObject().AddComponent<Quillon::Audio::ButtonAudio>()->audioClip = fx->stop;
        }
        // The ring and star are children of the root, beside the button rather than inside it, and
        // the LevelButton gets pointers to both.
        levelButton->decoration = &MakeIcon(root, "Edge", layout, layout.Element("levelEdge"), "ring");
        levelButton->completedStar = &MakeIcon(root, "Star", layout, layout.Element("levelStar"), "star");
    }};
}

} // namespace

// Needs the main menu and the progress service set in world, as both are dereferenced unchecked.
// fx is tested wherever this function reads its members. Besides filling the menu, it creates the
// daily puzzle and stores it in world.extraLevels.
void BuildMainScreen(Level::LevelScene& world)
{
    Game::UI::Main::MainMenu& menu = *world.screens.mainMenu;
    SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("main");
    Game::UI::Main::MainMenu* m = &menu;
    Game::Audio::GameFx* fx = world.services.fx;
    // Must come before the pack buttons are built, because BuildPackButton reads the pack list
    // through the menu.
    menu.progress = world.services.progress;
    menu.fx = world.services.fx;
    const Game::Coins::Prices prices = Game::Coins::Prices::Load();
    // These two amounts are read again at the end, where they fill the labels of the follow and
    // rating entries.
    menu.rewardAmount = prices.followReward;
    menu.ratingReward = prices.ratingReward;

    Engine::UI::Button& resume =
        MakeMenuButton(root, "ResumeButton", layout, layout.Element("resumeButton"), "resume", fx, [m] { m->ResumeClicked(); });
    menu.optionalBackButton = &resume;
    MakeMenuButton(root, "SettingsButton", layout, layout.Element("settingsButton"), "settings", fx, [m] { m->SettingsClicked(); });
    const CoinDisplay coins = BuildCoinDisplay(root, layout, layout.Element("coinInventory"), *world.services.progress, fx);
    menu.coinInventory = coins.inventory;

    // The packs, in rows.
    SceneObject& packs = MakeRect(root, "LevelPacks", layout, layout.Element("levelPacks"));
    menu.levelPackButtonsParent = &packs;
    // The position in levelPacks decides the place in the grid, so the list's order is the order
    // on screen.
    for (std::size_t i = 0; i < world.services.progress->levelPacks.size(); ++i)
        BuildPackButton(packs, world.services.progress->levelPacks[i], int(i), layout, menu, fx);

    // The level selector: a viewport the width of the screen with the buttons' content row inside.
    const Engine::Json& selectorEntry = layout.Element("levelSelector");
    Engine::UI::Image& viewport = MakePanel(root, "LevelSelector", layout, selectorEntry);
    SceneObject& selector = viewport.GetSceneObject();
    SceneObject* content = selector.CreateChild("Content");
    auto& contentRect = RectTransform::Of(*content);
    // Anchored and pivoted at the left middle, so that the row grows to the right from the
    // viewport's left edge. Its width starts at 0 and its height is that of a level button.
    contentRect.anchorMin = contentRect.anchorMax = {0.0f, 0.5f};
    contentRect.pivot = {0.0f, 0.5f};
    contentRect.sizeDelta = {0.0f, layout.Vec2(layout.Element("levelButton"), "size").y};
    auto* scrollRect = selector.AddComponent<Engine::UI::ScrollRect>();
    scrollRect->content = &contentRect;
    scrollRect->horizontal = true;
    scrollRect->vertical = false;
    scrollRect->movementType = Engine::UI::MovementType::ELASTIC;
    scrollRect->elasticity = layout.Number(selectorEntry, "elasticity");
    scrollRect->inertia = true;
    scrollRect->decelerationRate = layout.Number(selectorEntry, "decelerationRate");
    scrollRect->scrollSensitivity = layout.Number(selectorEntry, "scrollSensitivity");
    auto* itemLayout = selector.AddComponent<Quillon::UI::Core::HorizontalItemLayout>();
    itemLayout->spacing = layout.Number(selectorEntry, "spacing");
    itemLayout->margin = layout.Number(selectorEntry, "margin");
    // One expenditure serves the whole selector through the customizer. It takes the inventory
    // from the coin display built above, and no audio source when there is no fx.
    auto* expenditure = root.AddComponent<Game::Coins::Expenditure>(*world.services.progress, *coins.inventory,
                                                                     fx ? fx->GetAudioSource() : nullptr);
    auto* customizer = selector.AddComponent<Game::UI::Main::GameLevelButtonCustomizer>();
    const Engine::Json& colours = layout.Element("levelButtonColors");
    customizer->themeSelector = world.view.themeSelector;
    customizer->expenditure = expenditure;
    customizer->unlockPrice = prices.unlockLevelPrice;
    customizer->completedBackgroundColorMultiplier = layout.Color(colours, "completedBackgroundColorMultiplier");
    customizer->unlockedBackgroundColor = layout.Color(colours, "unlockedBackgroundColor");
    customizer->unlockedEdgeColorMultiplier = layout.Color(colours, "unlockedEdgeColorMultiplier");
    customizer->lockedBackgroundColor = layout.Color(colours, "lockedBackgroundColor");
    customizer->lockedTextColor = layout.Color(colours, "lockedTextColor");
    customizer->unlockableBackgroundColor = layout.Color(colours, "unlockableBackgroundColor");
    customizer->currentEdgeColor = layout.Color(colours, "currentEdgeColor");
    customizer->pressedBackgroundColor = layout.Color(colours, "pressedBackgroundColor");
    customizer->pressedBackgroundColorIntensity = layout.Number(colours, "pressedBackgroundColorIntensity");
    auto* instantiator = selector.AddComponent<Quillon::Levels::Selector::LevelButtonInstantiator>();
    // The new buttons have to go into the same object that the scroll rect and the dynamic scroll
    // hold as their content, or they would not move with the row.
    instantiator->parent = content;
    instantiator->progress = world.services.progress;
    instantiator->callbackMenu = &menu;
    instantiator->customizer = customizer;
    // COMPLETED and UNLOCKED templates build the same parts. UNLOCKABLE swaps the number for a
    // coin, a price and a notice, and LOCKED adds the lock and the shake. A new state needs its
    // own entry here.
    for (LevelState state : {LevelState::COMPLETED, LevelState::UNLOCKED, LevelState::UNLOCKABLE, LevelState::LOCKED})
        instantiator->levelStateTemplates.push_back({state, LevelButtonTemplate(state, layout, fx)});
    auto* scroll = selector.AddComponent<Quillon::UI::Core::DynamicScroll>();
    scroll->scrollView = scrollRect;
    scroll->content = &contentRect;
    scroll->itemLayout = itemLayout;
    scroll->instantiator = instantiator;
    scroll->visibilityMargin = layout.Number(selectorEntry, "visibilityMargin");
    scroll->movementThreshold = layout.Number(selectorEntry, "movementThreshold");
    menu.levelButtonInstantiator = instantiator;
    menu.levelSelector = scroll;
    // A short pop of the whole row when another pack is chosen.
    const Engine::Json& pop = layout.Element("levelSelectorAnimation");
    auto* animation = selector.AddComponent<Quillon::Animation::ScaleAnimation>();
    animation->applyToX = animation->applyToY = true;
    animation->zeroValue = layout.Number(pop, "fromScale");
    // Ends at exactly 1, so the row is back at its true size after the pop; a fromScale of 0.9
    // runs from 0.9 to 1.
    animation->oneValue = 1.0f;
    animation->loops = 1;
    animation->duration = layout.Number(pop, "duration");
    // Starts inactive, so that the pop waits for the menu, which is handed the animation below.
    animation->initialState = Quillon::Animation::LoopableAnimation::State::INACTIVE;
    // The curve is optional; without one the animation keeps its default.
    if (auto curve = pop.find("curve"); curve != pop.end()) animation->curve = Engine::KeyframeCurve::FromJson(*curve);
    menu.levelSelectorAnimation = animation;
    auto* keys = selector.AddComponent<Game::UI::Main::LevelSelectorKeys>();
    keys->mainMenu = &menu;
    keys->scrollView = scrollRect;
    // Taken from the layout's spacing, so that changing that number in the config alters the key
    // step along with it.
    keys->step = itemLayout->spacing;

    // The player's own levels: make one, or play, change and share those made.
    Level::LevelScene* w = &world;
    // The handlers keep a plain pointer to the world, which must therefore outlive these buttons.
    MakeMenuButton(root, "CreateButton", layout, layout.Element("createButton"), "editor_create", fx, [w] { w->OpenEditor(); });
    MakeMenuButton(root, "MyLevelsButton", layout, layout.Element("myLevelsButton"), "mylevels_title", fx,
                   [w] { w->OpenMyLevels(); });
    // The day's puzzle: its entry says the streak, or that the level is being made.
    {
        // The caption is left empty because the label is made by hand below, with a template text
        // that can be filled with a number.
        Engine::UI::Button& button = MakeMenuButton(root, "DailyPuzzleButton", layout, layout.Element("dailyPuzzleButton"), "", fx,
                                                    [w] {
                                                        // Looked up at the click, not captured, because the
                                                        // daily puzzle is created only further down; a null
                                                        // one makes the press do nothing.
                                                        if (auto* daily = w->extraLevels.dailyPuzzle) daily->Clicked();
                                                    });
        Engine::Json label = layout.Element("dailyPuzzleButton").value("label", Engine::Json::object());
        // The label's own members win, and missing ones are taken from the button's element. A
        // label with only align "left" on a button with fontSize 28 gets both.
        for (const char* member : {"fontSize", "textColor", "align", "minFontSize"})
            if (!label.contains(member) && layout.Element("dailyPuzzleButton").contains(member))
                label[member] = layout.Element("dailyPuzzleButton")[member];
        Engine::UI::Text& text = MakeLabel(button.GetSceneObject(), "Label", layout, label);
        // Done after MakeLabel, so that the label covers the whole button whatever place its
        // element gave.
        RectTransform::Of(text.GetSceneObject()).Stretch();
        auto* words = text.GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
        words->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get("daily_puzzle");
        // Shows 0 for now; the DailyPuzzle gets this text as its label just below.
        words->Populate({0});
        // Beside the menus, which are switched off while hidden: the level is made while the player is elsewhere.
        world.extraLevels.dailyPuzzle = world.scene.CreateObject("DailyPuzzle")->AddComponent<Level::DailyPuzzle>();
        world.extraLevels.dailyPuzzle->label = words;
    }

    // The two rewarded entries say what they pay.
    auto rewarded = [&](const char* name, const char* element, const char* textKey, int reward, std::function<void()> clicked) {
        // Returns the button's object, which the menu keeps as rateEntry or socialMediaEntry.
        // Capturing by reference is enough, as the lambda is called only within this function,
        // while the click handlers passed in copy the menu pointer.
        Engine::UI::Button& button = MakeMenuButton(root, name, layout, layout.Element(element), "", fx, std::move(clicked));
        Engine::Json label = layout.Element(element).value("label", Engine::Json::object());
        // The same fallback to the button's element as for the daily puzzle, but without
        // minFontSize.
        for (const char* member : {"fontSize", "textColor", "align"})
            if (!label.contains(member) && layout.Element(element).contains(member)) label[member] = layout.Element(element)[member];
        Engine::UI::Text& text = MakeLabel(button.GetSceneObject(), "Label", layout, label);
        RectTransform::Of(text.GetSceneObject()).Stretch();
        auto* filled = text.GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
        filled->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(textKey);
        // The amount is filled in once, here: a ratingReward of 50 puts 50 into the rate_game
        // text, and a later change to the menu's field would not reach the label by itself.
        filled->Populate({reward});
        return &button.GetSceneObject();
    };
    menu.rateEntry = rewarded("RateButton", "rateButton", "rate_game", menu.ratingReward, [m] { m->RateClicked(); });
    menu.socialMediaEntry =
        rewarded("SocialMediaButton", "socialMediaButton", "follow_us", menu.rewardAmount, [m] { m->SocialMediaClicked(); });
}

} // namespace App::Screens
