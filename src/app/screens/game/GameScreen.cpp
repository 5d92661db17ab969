/*
 * Builds the screen shown during play and wires it to the level. Work runs in two steps: the
 * builder creates the widgets from the layout file and returns pointers to them, then the
 * connecting function gives the menu its collaborators and adds the click listeners. Connecting
 * needs a built screen and should happen once for it, since each call adds the listeners again.
 * Another function works out from the layout alone which pixels the widgets take up, without
 * looking at the live objects.
 */
#include "app/screens/game/GameScreen.h"

#include "app/screens/coins/CoinDisplay.h"
#include "engine/Error.h"
#include "engine/KeyframeCurve.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/animation/ColorAnimation.h"
#include "framework/animation/RemoveAnimation.h"
#include "framework/animation/ScaleAnimation.h"
#include "framework/animation/TranslationAnimation.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/items/RegenerationTimer.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/Menus.h"
#include "framework/ui/TransitionButton.h"
#include "game/audio/GameFx.h"
#include "game/coins/CoinAction.h"
#include "game/coins/CoinInventory.h"
#include "game/coins/Expenditure.h"
#include "game/guidance/Pointers.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelStarter.h"
#include "game/levels/MovesLeft.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"
#include "game/ui/hints/HintChoices.h"
#include "game/ui/hints/HintPanel.h"
#include "game/coins/Prices.h"
#include "game/ui/hints/HintSettings.h"
#include "game/ui/hints/HintTutorial.h"
#include "game/ui/hints/VideoOrFreeHintSprite.h"
#include "game/undos/UndoManager.h"

namespace App::Screens {

using Engine::SceneObject;
using Quillon::UI::Core::TransitionButton;
using Quillon::UI::Core::TransformationsDefinition;

namespace {

// The member is required. Conversion errors are thrown again as data errors that name the layout
// file and the member, so that a bad value can be found.
TransformationsDefinition ReadTransformations(const ScreenLayout& layout, const char* member)
{
    const auto found = layout.json.find(member);
    if (found == layout.json.end()) throw Engine::DataError(layout.source + ": \"" + member + "\" is missing");
    try {
        return found->get<TransformationsDefinition>();
    } catch (const Engine::Json::exception& e) {
        throw Engine::DataError(layout.source + ": \"" + member + "\": " + e.what());
    }
}

// A curve may be left out and is then linear, but one that is present and malformed is an error
// rather than a silent fallback.
Engine::KeyframeCurve ReadCurve(const ScreenLayout& layout, const Engine::Json& element, const char* member)
{
    const auto found = element.find(member);
    if (found == element.end()) return Engine::KeyframeCurve::Linear();
    try {
        return Engine::KeyframeCurve::FromJson(*found);
    } catch (const std::exception& e) {
        throw Engine::DataError(layout.source + ": \"" + member + "\": " + e.what());
    }
}

// A label whose text is a localised template filled with the given values.
Quillon::Assets::LocalizedTemplateText& TemplateLabel(SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                                                      const Engine::Json& element, const std::string& key)
{
    Engine::UI::Text& text = MakeLabel(parent, name, layout, element);
    auto* filled = text.GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
    filled->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key);
    return *filled;
}

// A glyph drawn as a label (arrows, the coin and free marks): the shipped fonts have them, no image needed.
Engine::UI::Text& Glyph(SceneObject& parent, const std::string& name, const ScreenLayout& layout, const Engine::Json& element)
{
    Engine::UI::Text& text = MakeLabel(parent, name, layout, element);
    text.SetText(layout.String(element, "glyph"));
    return text;
}

// Brings an element in from nothing once, then bobs it along y for as long as it is shown.
void AddArrowAnimations(SceneObject& object, const ScreenLayout& layout, const Engine::Json& element)
{
    auto* in = object.AddComponent<Quillon::Animation::ScaleAnimation>();
    // One loop ends the growth after a single run, while the 0 given to the bobbing below lets it
    // go on without end.
    in->loops = 1;
    in->duration = layout.Number(element, "inDuration");
    in->curve = ReadCurve(layout, element, "inCurve");
    in->applyToX = in->applyToY = in->applyToZ = true;
    in->zeroValue = 0.0f;
    in->oneValue = 1.0f;
    auto* bob = object.AddComponent<Quillon::Animation::TranslationAnimation>();
    bob->loops = 0;
    bob->duration = layout.Number(element, "bobDuration");
    bob->curve = ReadCurve(layout, element, "bobCurve");
    bob->applyToY = true;
    // The values are offsets from the element's own place, so the y of the layout stays the base
    // of the movement.
    bob->relativeValues = true;
    bob->zeroValue = 0.0f;
    bob->oneValue = layout.Number(element, "bobDistance");
}

// The text key may be left empty by callers that put a glyph and a label of their own on the
// button.
TransitionButton& MakeTransitionButton(SceneObject& parent, const std::string& name, const ScreenLayout& layout,
                                       const Engine::Json& element, const TransformationsDefinition& show,
                                       const std::string& textKey = {})
{
    Engine::UI::Button& button = MakeButton(parent, name, layout, element, textKey);
    auto* transition = button.GetSceneObject().AddComponent<TransitionButton>();
    transition->transformationsDefinition = show;
    // Hidden until the screen asks for it.
    transition->isEnabled = false;
    return *transition;
}

} // namespace

GameScreen BuildGameScreen(Game::UI::Game::GameMenu& menu, const GameScreenContext& context)
{
    // The coin display and the refill timer both dereference the progress, so its absence is
    // caught before anything is made. The sound effects, in contrast, may be missing.
    if (!context.progress) throw Engine::ProgrammingError("The game screen needs the progress");
    GameScreen s;
    s.menu = &menu;
    SceneObject& root = menu.GetSceneObject();
    // The layout, the hint settings, the prices and the two shared animations are read before the
    // first widget exists, so an error in them leaves no half-built screen behind.
    const ScreenLayout layout = ScreenLayout::Load("game");
    const Game::UI::Hints::HintSettings hints = Game::UI::Hints::HintSettings::Load();
    const Game::Coins::Prices prices = Game::Coins::Prices::Load();
    const TransformationsDefinition showButton = ReadTransformations(layout, "buttonShow");
    const TransformationsDefinition showChoice = ReadTransformations(layout, "choiceShow");

    // The title and the moves counter at the top centre, between the restart and undo buttons.
    auto& title = TemplateLabel(root, "LevelTitle", layout, layout.Element("levelTitle"), "level_title");
    menu.currentLevelText = &title;
    // Two views of the same object: the menu fills the template, and the returned struct gives
    // access to the plain text.
    s.levelTitle = title.GetComponent<Engine::UI::Text>();
    Engine::UI::Text& counterText = MakeLabel(root, "MovesLeft", layout, layout.Element("movesLeft"));
    s.movesLeft = counterText.GetSceneObject().AddComponent<Game::Levels::MovesLeft>();
    s.movesLeft->duration = context.movesLeftAnimationDuration;
    s.restartButton = &MakeButton(root, "RestartButton", layout, layout.Element("restartButton"), "restart");
    // The connecting step looks this component up on the restart and undo buttons; without it the
    // menu would be handed null.
    s.restartButton->GetSceneObject().AddComponent<Quillon::UI::Core::DisableableButton>();
    s.undoButton = &MakeButton(root, "UndoButton", layout, layout.Element("undoButton"), "undo");
    s.undoButton->GetSceneObject().AddComponent<Quillon::UI::Core::DisableableButton>();
    // The way to the main menu; it stays out of sight until the main menu is there to go to.
    s.mainMenuButton = &MakeButton(root, "MainMenuButton", layout, layout.Element("mainMenuButton"), "main_menu");
    s.mainMenuButton->GetSceneObject().SetActive(false);
    // The menu treats the way to the main menu as its back button, even while that button is
    // hidden.
    menu.optionalBackButton = s.mainMenuButton;

    // The dead-end warning: a quiet line under the counter with an undo and a restart beside it.
    {
        // A backdrop of its own keeps the line readable over pale skies and dark ones alike.
        Engine::UI::Image& backdrop = MakePanel(root, "DeadEndWarning", layout, layout.Element("deadEndWarning"));
        backdrop.raycastTarget = false; // a swipe that starts on it still reaches the board
        SceneObject& warning = backdrop.GetSceneObject();
        MakeLabel(warning, "Notice", layout, layout.Element("deadEndNotice"), "dead_end_notice");
        s.deadEndUndoButton = &MakeButton(warning, "DeadEndUndoButton", layout, layout.Element("deadEndUndoButton"), "undo");
        s.deadEndRestartButton =
            &MakeButton(warning, "DeadEndRestartButton", layout, layout.Element("deadEndRestartButton"), "restart");
        // Scaling the parent to zero hides the line, its backdrop and both buttons together,
        // without deactivating the object.
        warning.ScaleToZero();
        s.deadEndWarning = &warning;
    }

    // The panel is made by the shared builder, which also sets its start position and text from
    // the progress; only the pointers are kept here.
    const CoinDisplay coins = BuildCoinDisplay(root, layout, layout.Element("coinInventory"), *context.progress, context.fx);
    s.coinInventory = coins.inventory;
    s.coinAmount = coins.amount;

    // The hint tutorial's overlay lies over everything but the hint panel, so the hint button stays lit.
    SceneObject& tutorialObject = MakeRect(root, "HintTutorial", layout, Engine::Json::object());
    // The layering follows the order of creation: this overlay comes after the widgets above and
    // before the hint panel. Moving either block changes what the veil covers.
    Engine::UI::RectTransform::Of(tutorialObject).Stretch();
    s.hintTutorial = tutorialObject.AddComponent<Game::UI::Hints::HintTutorial>();
    s.hintTutorial->tutorialLevelId = hints.hintTutorialLevel;
    {
        const Engine::Json& veilEntry = layout.Element("tutorialVeil");
        Engine::UI::Image& veil = MakePanel(tutorialObject, "Veil", layout, veilEntry);
        Engine::UI::RectTransform::Of(veil.GetSceneObject()).Stretch();
        const glm::vec4 veilColor = layout.Color(veilEntry, "color");
        // Starts with the final colour at zero opacity, so the fade changes opacity only: a colour
        // with an alpha of 0.6 goes from 0 to 0.6 while red, green and blue stay put.
        veil.color = glm::vec4(veilColor.x, veilColor.y, veilColor.z, 0.0f);
        // The veil takes the taps meant for what it darkens: only the hint button is left to press.
        veil.raycastTarget = true;
        auto* fade = veil.GetSceneObject().AddComponent<Quillon::Animation::ColorAnimation>();
        // The fade runs once and then rests at the end colour.
        fade->loops = 1;
        fade->duration = layout.Number(veilEntry, "fadeDuration");
        fade->endColor = veilColor;
        s.hintTutorial->veil = &veil.GetSceneObject();

        const Engine::Json& arrowEntry = layout.Element("tutorialArrow");
        Engine::UI::Text& arrow = Glyph(tutorialObject, "Arrow", layout, arrowEntry);
        AddArrowAnimations(arrow.GetSceneObject(), layout, arrowEntry);
        s.hintTutorial->arrow = &arrow.GetSceneObject();

        const Engine::Json& textEntry = layout.Element("tutorialText");
        const auto pages = layout.json.find("tutorialPages");
        // A tutorial needs at least one page, so an empty list is refused along with a missing
        // one.
        if (pages == layout.json.end() || !pages->is_array() || pages->empty())
            throw Engine::DataError(layout.source + ": \"tutorialPages\" must list the text keys of the pages");
        int page = 0;
        for (const Engine::Json& key : *pages) {
            if (!key.is_string()) throw Engine::DataError(layout.source + ": \"tutorialPages\" must hold text keys");
            // The pages share one layout entry and so lie on the same spot, named "Page0", "Page1"
            // and so on. Each is entered as a list of its own, here with a single text, which
            // leaves room for pages made of several objects.
            Engine::UI::Text& text =
                MakeLabel(tutorialObject, "Page" + std::to_string(page++), layout, textEntry, key.get<std::string>());
            s.hintTutorial->textsPerPage.push_back({{&text.GetSceneObject()}});
        }
    }

    // The hint panel: the hint button, its two choices above it, the notice and the attention arrow.
    SceneObject& panelObject = MakeRect(root, "HintPanel", layout, Engine::Json::object());
    Engine::UI::RectTransform::Of(panelObject).Stretch();
    s.hintPanel = panelObject.AddComponent<Game::UI::Hints::HintPanel>();
    // The panel needs the tutorial built above, which is one more reason to keep the two blocks in
    // this order.
    s.hintPanel->hintTutorial = s.hintTutorial;
    s.hintPanel->restartsBeforeFirstAttentionArrow = hints.restartsBeforeFirstAttentionArrow;
    s.hintPanel->attentionArrowFrequency = hints.attentionArrowFrequency;
    TransitionButton& hintButton =
        MakeTransitionButton(panelObject, "HintButton", layout, layout.Element("hintButton"), showButton, "hint");
    // The plain button is kept for the click listener, while the panel gets the transition wrapper
    // that shows and hides it.
    s.hintButton = hintButton.GetButton();
    s.hintPanel->hintButton = &hintButton;

    SceneObject& choicesObject = MakeRect(panelObject, "HintChoices", layout, Engine::Json::object());
    Engine::UI::RectTransform::Of(choicesObject).Stretch();
    s.hintChoices = choicesObject.AddComponent<Game::UI::Hints::HintChoices>();
    // Comes straight from the context; it is passed on here without being used.
    s.hintChoices->rewardedVideo = context.rewardedVideo;
    s.hintChoices->coinInventory = s.coinInventory;
    s.hintPanel->hintChoices = s.hintChoices;

    const Engine::Json& coinEntry = layout.Element("coinHintButton");
    TransitionButton& coinButton = MakeTransitionButton(choicesObject, "CoinHintButton", layout, coinEntry, showChoice);
    s.coinHintButton = coinButton.GetButton();
    s.hintChoices->coinButton = &coinButton;
    Glyph(coinButton.GetSceneObject(), "Coin", layout, layout.Element("coinHintIcon"));
    // The label shows the same price that is set as the cost of the coin action below, so what is
    // shown and what is charged agree. It is filled once, when the screen is built.
    TemplateLabel(coinButton.GetSceneObject(), "Label", layout, layout.Element("choiceLabel"), "hint_coins")
        .Populate({std::to_string(prices.coinHintPrice)});

    const Engine::Json& videoEntry = layout.Element("videoHintButton");
    TransitionButton& videoButton = MakeTransitionButton(choicesObject, "VideoHintButton", layout, videoEntry, showChoice);
    s.videoHintButton = videoButton.GetButton();
    s.hintChoices->videoButton = &videoButton;
    SceneObject& video = videoButton.GetSceneObject();
    auto* sprite = video.AddComponent<Game::UI::Hints::VideoOrFreeHintSprite>();
    sprite->progress = context.progress;
    // Both marks are made now and handed over with the progress, because the choice between them
    // depends on the player's state and can change during play.
    sprite->freeIcon = &Glyph(video, "FreeIcon", layout, layout.Element("freeHintIcon")).GetSceneObject();
    sprite->videoIcon = &Glyph(video, "VideoIcon", layout, layout.Element("videoHintIcon")).GetSceneObject();
    MakeLabel(video, "Label", layout, layout.Element("choiceLabel"), "hint_free");
    // The refill countdown, under the free choice's label, shown only while no free hint is left.
    auto& refill = TemplateLabel(video, "RefillCountdown", layout, layout.Element("refillCountdown"), "free_hints_refill");
    // The timer sits on the label's own object and is given the video hint item together with the
    // progress it belongs to.
    s.refillTimer = refill.GetSceneObject().AddComponent<Quillon::Items::RegenerationTimer>(context.progress->videoHints,
                                                                                            *context.progress);
    s.refillTimer->highlightTransformationsDefinition = ReadTransformations(layout, "refillHighlight");
    Quillon::Assets::LocalizedTemplateText* refillText = &refill;
    // The timer only produces the time as text; this puts it into the localised sentence. Timer
    // and label share an object, so the captured pointer lasts as long as the timer.
    s.refillTimer->onTextChanged = [refillText](const std::string& time) { refillText->Populate({time}); };
    s.hintChoices->videoHintTimer = s.refillTimer;

    // At a dead end the hint button opens this instead of the choices: there is no way on to sell.
    {
        // The box is a child of the hint panel and stretched over it, so its elements are placed
        // against the same area as the hint button's.
        SceneObject& box = MakeRect(panelObject, "DeadEndBox", layout, Engine::Json::object());
        Engine::UI::RectTransform::Of(box).Stretch();
        MakePanel(box, "Backdrop", layout, layout.Element("hintDeadEndBackdrop")).raycastTarget = false;
        MakeLabel(box, "Notice", layout, layout.Element("hintDeadEnd"), "hint_dead_end");
        s.undoToGoodMoveButton =
            &MakeButton(box, "UndoToGoodMoveButton", layout, layout.Element("undoToGoodMoveButton"), "undo_to_good_move");
        s.undoToGoodMoveButton->GetSceneObject().AddComponent<Quillon::UI::Core::DisableableButton>();
        // Hidden by scale until the panel opens it, as with the warning above.
        box.ScaleToZero();
        s.deadEndBox = &box;
        s.hintPanel->deadEndBox = &box;
        // Looks up the component added a few lines earlier, so that line has to come first.
        s.hintPanel->undoToGoodMoveButton =
            s.undoToGoodMoveButton->GetSceneObject().GetComponent<Quillon::UI::Core::DisableableButton>();
    }

    Engine::UI::Text& notice =
        MakeLabel(panelObject, "NotEnoughCoins", layout, layout.Element("notEnoughCoins"), "not_enough_coins");
    s.notEnoughCoins = &notice.GetSceneObject();
    s.notEnoughCoins->ScaleToZero();
    // The action is only half set up here: what it does on success and the expenditure it uses are
    // filled in by the connecting step, so the button must not be used before that.
    s.coinHint = coinButton.GetSceneObject().AddComponent<Game::Coins::CoinAction>();
    s.coinHint->notEnoughCoins = s.notEnoughCoins;
    s.coinHint->cost = prices.coinHintPrice;
    s.coinHint->notEnoughSeconds = hints.notEnoughCoinsSeconds;
    if (context.fx) {
        // The clips are taken from fx at this moment, so they must already be loaded when the
        // screen is built. Without fx the action is given no sounds.
        s.coinHint->successSound = context.fx->button;
        s.coinHint->failSound = context.fx->stop;
    }

    // The attention arrow points down at the hint button; the panel makes one when a stuck player needs it.
    const Engine::Json attention = layout.Element("attentionArrow");
    // The arrow is made only when a hint is due: its required members are asked for now, so a missing one stops
    // the start rather than the session.
    for (const char* member : {"inDuration", "bobDuration", "bobDistance"}) layout.Number(attention, member);
    // The template is run long after this function has returned, so it captures copies of the
    // layout and of the entry rather than references.
    const ScreenLayout arrowLayout = layout;
    s.hintPanel->attentionArrowTemplate = Engine::Template{"AttentionArrow", [arrowLayout, attention](SceneObject& arrow) {
        Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(arrow);
        ApplyRect(rect, arrowLayout, attention);
        // The text goes on the object that the template is given, not on a child such as MakeLabel
        // would create, so that the animations move the arrow itself.
        auto* text = arrow.AddComponent<Engine::UI::Text>();
        text->fontSize = arrowLayout.Integer(attention, "fontSize");
        text->color = arrowLayout.Color(attention, "textColor");
        text->alignment = Engine::UI::TextAnchor::MIDDLE_CENTER;
        text->SetText(arrowLayout.String(attention, "glyph"));
        AddArrowAnimations(arrow, arrowLayout, attention);
        auto* removal = arrow.AddComponent<Quillon::Animation::RemoveAnimation>();
        removal->curve.duration = arrowLayout.Number(attention, "removeDuration");
    }};
    return s;
}

std::vector<Engine::UI::Rect> GameScreenOccupiedAreas(const ScreenLayout& layout, const Engine::UI::Canvas& canvas)
{
    // Example on a 1000 by 2000 canvas with scale 0.5: anchor and pivot (0, 1), position (30, -40)
    // and size (160, 160) put the pivot point at (30, 1960). The corners are (30, 1800) and (190,
    // 1960), which become the pixels (15, 20) to (95, 100).
    const glm::vec2 size = canvas.Size();
    const float scale = canvas.ScaleFactor();
    std::vector<Engine::UI::Rect> areas;
    // Names of layout elements, not of scene objects: an area is reported even while its widget is
    // hidden, so the space kept free does not jump as buttons come and go.
    for (const char* name : {"levelTitle", "movesLeft", "restartButton", "undoButton", "mainMenuButton",
                             "coinInventory", "hintButton", "coinHintButton", "videoHintButton"}) {
        // The variant is chosen by width divided by height, so the areas follow the same layout
        // that the canvas shape calls for.
        const Engine::Json e = layout.ForAspect(layout.Element(name), size.x / size.y);
        const glm::vec2 anchor = layout.Vec2(e, "anchor", {0.5f, 0.5f});
        // Without ends of their own both take the plain anchor, which makes the span zero and
        // leaves the size alone to decide the extent.
        const glm::vec2 anchorMin = layout.Vec2(e, "anchorMin", anchor);
        const glm::vec2 anchorMax = layout.Vec2(e, "anchorMax", anchor);
        const glm::vec2 pivot = layout.Vec2(e, "pivot", {0.5f, 0.5f});
        glm::vec2 position = layout.Vec2(e, "position", {0.0f, 0.0f});
        // The coin display slides away and back: keep room for it where it shows.
        if (std::string(name) == "coinInventory") position.y = layout.Number(e, "shownY");
        // For a stretched element the size is a correction: anchors 0.1 and 0.9 on a width of 1000
        // span 800, and a size of -100 leaves 700.
        const glm::vec2 own = (anchorMax - anchorMin) * size + layout.Vec2(e, "size", {0.0f, 0.0f});
        const glm::vec2 pivotPoint = anchorMin * size + (anchorMax - anchorMin) * size * pivot + position;
        const glm::vec2 low = pivotPoint - own * pivot, high = low + own;
        // Canvas units run up from the bottom; screen pixels down from the top.
        areas.push_back({{low.x * scale, (size.y - high.y) * scale}, {high.x * scale, (size.y - low.y) * scale}});
    }
    return areas;
}

void ConnectGameScreen(const GameScreen& s, const LevelPlay& play, const GameScreenContext& context)
{
    // The listeners below capture this pointer by value, since the struct passed in may be gone by
    // the time of a click. The menu itself must outlive the buttons.
    Game::UI::Game::GameMenu* game = s.menu;
    game->levelStarter = play.levelStarter;
    game->inputManager = play.inputManager;
    game->undoManager = play.undoManager;
    game->pointers = play.pointers;
    game->movesLeft = s.movesLeft;
    game->hintPanel = s.hintPanel;
    game->hintTutorial = s.hintTutorial;
    // Relies on the builder having added this component to the restart and undo buttons.
    game->restartButton = s.restartButton->GetComponent<Quillon::UI::Core::DisableableButton>();
    // The menu takes a list of undo buttons; only the one at the top is entered, and those of the
    // dead-end warning and box are not in it.
    game->undoButtons = {s.undoButton->GetComponent<Quillon::UI::Core::DisableableButton>()};
    game->fx = context.fx;
    game->progress = context.progress;
    s.restartButton->onClick.AddListener([game] { game->RestartClicked(); });
    s.undoButton->onClick.AddListener([game] { game->UndoClicked(); });
    s.hintButton->onClick.AddListener([game] { game->HintClicked(); });
    s.videoHintButton->onClick.AddListener([game] { game->VideoHintClicked(); });
    s.mainMenuButton->onClick.AddListener([game] { game->MainMenuClicked(); });
    // These three buttons may be missing from a screen, so they are tested. The others are used
    // without a test and must exist.
    if (s.deadEndUndoButton) s.deadEndUndoButton->onClick.AddListener([game] { game->DeadEndUndoClicked(); });
    if (s.deadEndRestartButton) s.deadEndRestartButton->onClick.AddListener([game] { game->DeadEndRestartClicked(); });
    if (s.undoToGoodMoveButton) s.undoToGoodMoveButton->onClick.AddListener([game] { game->UndoToGoodMoveClicked(); });
    game->deadEndWarning = s.deadEndWarning;
    Game::Coins::CoinAction* coinHint = s.coinHint;
    // Unlike the video choice, a press here goes to the coin action first, and the menu is told
    // through the action set on the next line. That keeps the price and the "not enough coins"
    // notice out of the menu.
    s.coinHintButton->onClick.AddListener([coinHint] { coinHint->Trigger(); });
    coinHint->action = [game] { game->CoinHintTriggered(); };
    coinHint->expenditure = context.expenditure;
    // The level and the menus are known only once play is set up, which is why the builder leaves
    // these fields open.
    s.hintPanel->currentLevel = play.currentLevel;
    s.hintTutorial->menus = play.menus;
}

} // namespace App::Screens
