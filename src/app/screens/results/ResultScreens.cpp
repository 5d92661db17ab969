/*
 * Builds the eight result and offer screens under one UI object and later ties them to the running
 * level. BuildResultScreens loads the layout, settings and prices, then uses one Builder to make
 * each screen in turn: a full-size menu object, its panel, texts and buttons, whose clicks call
 * the menu's own methods. Priced buttons go through a coin action first, and completion screens
 * get a badge with coins flowing to a coin display. ConnectResultScreens must follow with the
 * returned set, since it supplies the current level, level starter, undo manager and progress that
 * the menus refer to.
 */
#include "app/screens/results/ResultScreens.h"

#include "app/level/LevelScene.h"
#include "app/screens/coins/CoinDisplay.h"
#include "app/screens/results/ResultCoins.h"
#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/assets/SeriesText.h"
#include "framework/ui/DependentPosition.h"
#include "framework/ui/Menus.h"
#include "game/audio/GameFx.h"
#include "game/coins/CoinAction.h"
#include "game/coins/CoinInventory.h"
#include "game/coins/Expenditure.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelStarter.h"
#include "game/persistence/Progress.h"
#include "game/ui/rate/RateMenu.h"
#include "game/undos/UndoManager.h"
#include "game/ui/results/DeathMenu.h"
#include "game/ui/results/HintTutorialCompletedMenu.h"
#include "game/ui/results/LevelCompletedMenu.h"
#include "game/ui/results/LevelPackGraphics.h"
#include "game/ui/results/OutOfMovesMenu.h"
#include "game/ui/results/PackCompletedMenu.h"
#include "game/ui/results/PackUnlockedMenu.h"
#include "game/coins/Prices.h"
#include "game/ui/results/ResultsSettings.h"
#include "game/ui/results/SkipLevelMenu.h"

#include <functional>

namespace App::Screens {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using namespace Game::UI::Results;
using Game::UI::Rate::RateMenu;

namespace {

// What building one screen needs: where, from which layout, and the scene's progress and sounds.
struct Builder {
    // The builder holds references and owns none of these, so it must not outlive them, least of
    // all the layout, which is a local of BuildResultScreens.
    SceneObject& ui;
    const ScreenLayout& layout;
    Game::Persistence::Progress& progress;
    // May be null; the code below that reads sounds or an audio source from it checks first.
    Game::Audio::GameFx* fx;
    // The screen being built: its entry in the layout may override members of the shared elements.
    std::string screen;

    // Returns a copy of the shared element with the current screen's members laid over it. With a
    // shared element of x 0, y 10 and a screen entry of y 20 the result is x 0, y 20. The merge is
    // one level deep: a nested object such as "label" is replaced whole, not merged. The shared
    // element must exist even if a screen overrides it.
    Engine::Json E(const std::string& name) const
    {
        Engine::Json element = layout.Element(name);
        const auto own = layout.json.find(screen);
        if (own == layout.json.end() || !own->is_object()) return element;
        const auto changes = own->find(name);
        if (changes == own->end()) return element;
        if (!changes->is_object()) throw Engine::DataError(layout.source + ": \"" + screen + "\" \"" + name + "\" must be an object");
        for (const auto& [member, value] : changes->items()) element[member] = value;
        return element;
    }

    template <typename T> T* Screen(const std::string& name)
    {
        // Has to come before any other helper is used for this screen: E looks up overrides under
        // this name, so elements fetched earlier would take those of the previous screen.
        screen = name;
        SceneObject* object = ui.CreateChild(name);
        RectTransform::Of(*object).Stretch();
        auto* menu = object->AddComponent<T>();
        menu->veil = true;
        // The skip offer leaves the board ready for play underneath: nothing may reach it while a screen is up.
        CatchPointer(*menu);
        return menu;
    }
    SceneObject& Panel(Quillon::UI::Core::Menu& menu) const
    {
        return MakePanel(menu.GetSceneObject(), "Panel", layout, E("panel")).GetSceneObject();
    }
    Engine::UI::Text& Line(SceneObject& parent, const std::string& name, const std::string& element,
                           const std::string& key) const
    {
        return MakeLabel(parent, name, layout, E(element), key);
    }
    // A line from a template ("{0} coins") that the screen or the builder fills in.
    Quillon::Assets::LocalizedTemplateText& TemplateLine(SceneObject& parent, const std::string& name,
                                                         const std::string& element, const std::string& key) const
    {
        // Made without a text key, because the words come from the template once its placeholders
        // are filled.
        Engine::UI::Text& text = MakeLabel(parent, name, layout, E(element));
        auto* line = text.GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
        line->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key);
        return *line;
    }
    Engine::UI::Button& Button(SceneObject& parent, const std::string& name, const std::string& slot,
                               const std::string& key, std::function<void()> click) const
    {
        Engine::UI::Button& button = MakeButton(parent, name, layout, E(slot), key);
        button.onClick.AddListener(std::move(click));
        return button;
    }
    // A button that costs coins: its label names the price, and it only acts once the coins are taken.
    Engine::UI::Button& PricedButton(SceneObject& parent, const std::string& name, const std::string& slot,
                                     const std::string& key, int price, Game::Coins::Expenditure& expenditure,
                                     SceneObject& notice, std::function<void()> action) const
    {
        // Fetched once with the screen's overrides, since both the button and the label below are
        // made from it.
        const Engine::Json element = E(slot);
        // No key is passed, so the label can be built by hand here: it needs a template that takes
        // the price.
        Engine::UI::Button& button = MakeButton(parent, name, layout, element);
        // The label fills the button and takes the button's text style, as the kit's own labels do.
        Engine::Json label = element.value("label", Engine::Json::object());
        // A member the label sets itself wins. With fontSize 40 on the button and 32 in its label,
        // the text is 32; without the latter it is 40.
        for (const char* member : {"fontSize", "textColor", "align"})
            if (!label.contains(member) && element.contains(member)) label[member] = element[member];
        Engine::UI::Text& text = MakeLabel(button.GetSceneObject(), "Label", layout, label);
        auto& rect = RectTransform::Of(text.GetSceneObject());
        // The stretch is the default and must come first; the label's own rectangle members are
        // then applied on top of it.
        rect.Stretch();
        ApplyRect(rect, layout, label);
        auto& line = *text.GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
        line.localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key);
        // The same price goes into the text here and into the cost below, so the player is charged
        // what the button says. It is filled in once and does not follow later changes.
        line.Populate({price});
        auto* coinAction = button.GetSceneObject().AddComponent<Game::Coins::CoinAction>();
        coinAction->expenditure = &expenditure;
        coinAction->cost = price;
        coinAction->notEnoughCoins = &notice;
        if (fx) {
            coinAction->successSound = fx->button;
            coinAction->failSound = fx->stop;
        }
        coinAction->action = std::move(action);
        // The click reaches only the coin action; the caller's action is stored in it rather than
        // added as a listener, where it would run whether or not the coins were taken.
        button.onClick.AddListener([coinAction] { coinAction->Trigger(); });
        return button;
    }
    // "Not enough coins", hidden until a priced button finds the balance too low.
    SceneObject& Notice(SceneObject& parent) const
    {
        SceneObject& notice = Line(parent, "NotEnoughCoins", "notice", "not_enough_coins").GetSceneObject();
        // Hidden by scale, not by deactivation, so the object stays active and whoever shows it
        // has to restore its scale.
        notice.ScaleToZero();
        return notice;
    }
    // The earned-coins badge: a coin and the amount of the completion.
    SceneObject& Badge(SceneObject& parent, Quillon::Assets::LocalizedTemplateText*& text) const
    {
        Engine::UI::Image& badge = MakePanel(parent, "EarnedCoins", layout, E("badge"));
        badge.raycastTarget = false;
        Engine::UI::Image& coin = MakePanel(badge.GetSceneObject(), "Coin", layout, E("badgeCoin"));
        coin.texture = DiscTexture();
        coin.raycastTarget = false;
        text = &TemplateLine(badge.GetSceneObject(), "Amount", "badgeText", "coins_earned");
        return badge.GetSceneObject();
    }
    // The pack emblem; its caption names the pack.
    LevelPackGraphics& Emblem(SceneObject& parent, Quillon::Assets::LocalizedTemplateText& caption) const
    {
        SceneObject& emblem = MakeRect(parent, "Emblem", layout, E("emblem"));
        auto* graphics = emblem.AddComponent<LevelPackGraphics>();
        Engine::UI::Image& glow = MakePanel(emblem, "Glow", layout, E("emblemGlow"));
        glow.texture = DiscTexture();
        Engine::UI::Image& ring = MakePanel(emblem, "Ring", layout, E("emblemRing"));
        ring.texture = RingTexture();
        Engine::UI::Image& circle = MakePanel(emblem, "Circle", layout, E("emblemCircle"));
        circle.texture = DiscTexture();
        Engine::UI::Text& number = MakeLabel(emblem, "Number", layout, E("emblemNumber"));
        SceneObject& sparkles = MakeRect(emblem, "Sparkles", layout, E("emblemSparkles"));
        const Engine::Json sparkle = E("emblemSparkle");
        const auto spots = sparkle.find("positions");
        // An empty list is accepted and gives an emblem without sparkles; a missing one is an
        // error.
        if (spots == sparkle.end() || !spots->is_array())
            throw Engine::DataError(layout.source + ": \"emblemSparkle\" needs \"positions\", a list of points");
        for (std::size_t i = 0; i < spots->size(); ++i) {
            // Every dot is made from the same element, so they share size and colour and differ
            // only in position. Names count from 1: the third point becomes "Sparkle3".
            Engine::UI::Image& dot = MakePanel(sparkles, "Sparkle" + std::to_string(i + 1), layout, sparkle);
            dot.texture = DiscTexture();
            const auto& p = (*spots)[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                throw Engine::DataError(layout.source + ": \"emblemSparkle\" positions must be pairs of numbers");
            // Set after the panel is made, so the point from the list replaces the position the
            // shared element gave it.
            RectTransform::Of(dot.GetSceneObject()).SetAnchoredPosition({p[0].get<float>(), p[1].get<float>()});
        }
        for (auto* image : {&glow, &ring, &circle}) image->raycastTarget = false;
        graphics->numberText = &number;
        graphics->circle = &circle;
        graphics->ring = &ring;
        // The glow alone stands for the unlocked look and the sparkles for the completed one;
        // ring, circle and number belong to neither group.
        graphics->unlockedGroup = &glow.GetSceneObject();
        graphics->completedGroup = &sparkles;
        graphics->caption = &caption;
        return *graphics;
    }
    // The screen's coin display, as every screen shows the balance.
    Game::Coins::CoinInventory& Display(SceneObject& screen) const
    {
        CoinDisplay display = BuildCoinDisplay(screen, layout, E("coinDisplay"), progress, fx);
        // The coin is found by its child name, and a display without such a child is left as
        // built. A child called "Coin" must carry an Image.
        if (auto* coin = display.object->FindChild("Coin")) coin->GetComponent<Engine::UI::Image>()->texture = DiscTexture();
        return *display.inventory;
    }
    // Adds a new spending component to the given screen on each call. The display may belong
    // elsewhere: the priced screens pass the shared one given to BuildResultScreens instead of
    // building their own.
    Game::Coins::Expenditure& SpendingOn(SceneObject& screen, Game::Coins::CoinInventory& display) const
    {
        Engine::AudioSource* source = fx ? fx->GetComponent<Engine::AudioSource>() : nullptr;
        return *screen.AddComponent<Game::Coins::Expenditure>(progress, display, source);
    }
    // Both ends are passed as objects and tracked through their rectangles, so the coins follow
    // the badge and the display even when these move.
    Quillon::Particles::ParticleFlowConfiguration Flow(SceneObject& screen, SceneObject& from,
                                                       Game::Coins::CoinInventory& to) const
    {
        CoinFlowParts parts = MakeCoinFlow(screen, layout, RectTransform::Of(from), RectTransform::Of(to.GetSceneObject()));
        Quillon::Particles::ParticleFlowConfiguration flow;
        flow.particleFlow = parts.flow;
        flow.origin = parts.origin;
        flow.count = parts.count;
        return flow;
    }
    // A completion screen's earnings: the badge on its panel (shown on a first completion) ...
    template <typename M> SceneObject& Earnings(M& menu, SceneObject& panel) const
    {
        Quillon::Assets::LocalizedTemplateText* amount = nullptr;
        SceneObject& badge = Badge(panel, amount);
        menu.earnedCoins = &badge;
        menu.earnedCoinsText = amount;
        return badge;
    }
    // ... and, built after the screen's buttons, its coin display with the coins flowing into it from the badge.
    template <typename M> void EarningsFlow(M& menu, SceneObject& badge) const
    {
        auto& display = Display(menu.GetSceneObject());
        menu.coinInventory = &display;
        menu.coinFlow = Flow(menu.GetSceneObject(), badge, display);
    }
};

// Refuses a missing or empty list, so the series always has at least one text to offer.
std::vector<Quillon::Assets::LocalizedTextAssetRef> Compliments(const ScreenLayout& layout)
{
    const auto keys = layout.json.find("compliments");
    if (keys == layout.json.end() || !keys->is_array() || keys->empty())
        throw Engine::DataError(layout.source + ": \"compliments\" must list the text keys of the compliments");
    std::vector<Quillon::Assets::LocalizedTextAssetRef> texts;
    for (const auto& key : *keys) {
        if (!key.is_string()) throw Engine::DataError(layout.source + ": \"compliments\" must hold text keys");
        texts.push_back(Quillon::Assets::LocalizedTextLibrary::Shared().Get(key.get<std::string>()));
    }
    return texts;
}

} // namespace

ResultScreens BuildResultScreens(SceneObject& ui, Game::Persistence::Progress& progress, Game::Audio::GameFx* fx,
                                 Game::Coins::CoinInventory& spendingDisplay)
{
    const ScreenLayout layout = ScreenLayout::Load("results");
    const Game::UI::Results::ResultsSettings settings = Game::UI::Results::ResultsSettings::Load();
    const Game::Coins::Prices prices = Game::Coins::Prices::Load();
    // The builder and the layout end with this function. Click handlers therefore capture the menu
    // pointer by value and nothing from the builder.
    Builder b{ui, layout, progress, fx, {}};
    ResultScreens s;

    {
        auto* menu = s.levelCompleted = b.Screen<LevelCompletedMenu>("LevelCompletedMenu");
        SceneObject& panel = b.Panel(*menu);
        b.Line(panel, "Title", "title", "level_completed");
        // Has no key of its own: the series added below holds the possible texts.
        Engine::UI::Text& compliment = MakeLabel(panel, "Compliment", layout, b.E("subtitle"));
        auto* series = compliment.GetSceneObject().AddComponent<Quillon::Assets::SeriesText>();
        series->texts = Compliments(layout);
        menu->levelCompletedCompliment = series;
        SceneObject& badge = b.Earnings(*menu, panel);
        menu->optionalBackButton = &b.Button(panel, "NextLevelButton", "buttonBottom", "next_level", [menu] { menu->NextLevelClicked(); });
        b.EarningsFlow(*menu, badge);
    }
    {
        auto* menu = s.packUnlocked = b.Screen<PackUnlockedMenu>("PackUnlockedMenu");
        SceneObject& panel = b.Panel(*menu);
        // The title doubles as the emblem's caption, which is why it is built first and as a
        // template: the pack's name goes into it.
        auto& caption = b.TemplateLine(panel, "Title", "title", "pack_unlocked");
        menu->packGraphics = &b.Emblem(panel, caption);
        SceneObject& badge = b.Earnings(*menu, panel);
        menu->optionalBackButton = &b.Button(panel, "NextLevelButton", "buttonMiddle", "next_level", [menu] { menu->NextLevelClicked(); });
        // Stored as an object, while the button above is stored as a Button.
        menu->mainMenuButton = &b.Button(panel, "MainMenuButton", "buttonBottom", "main_menu", [menu] { menu->MainMenuClicked(); }).GetSceneObject();
        b.EarningsFlow(*menu, badge);
    }
    {
        auto* menu = s.packCompleted = b.Screen<PackCompletedMenu>("PackCompletedMenu");
        SceneObject& panel = b.Panel(*menu);
        auto& caption = b.TemplateLine(panel, "Title", "title", "pack_completed");
        menu->levelPackGraphics = &b.Emblem(panel, caption);
        SceneObject& badge = b.Earnings(*menu, panel);
        // Made as an ordinary line; the menu gets a pointer to it, and the button's position below
        // depends on it.
        SceneObject& allDone = b.Line(panel, "AllLevelsCompleted", "line", "all_levels_completed").GetSceneObject();
        menu->allLevelsCompleted = &allDone;
        Engine::UI::Button& button = b.Button(panel, "MainMenuButton", "buttonBottom", "main_menu", [menu] { menu->MenuClicked(); });
        menu->optionalBackButton = &button;
        // The button rises into the place of the closing line when there is none.
        auto* dependent = button.GetSceneObject().AddComponent<Quillon::UI::Core::DependentPosition>();
        dependent->applyToY = true;
        // Read after the button has been placed from the layout, so it holds the resting position
        // that the shifts refer to.
        dependent->originalPosition = RectTransform::Of(button.GetSceneObject()).AnchoredPosition();
        // The zero offset is for when the closing line is there, the layout's "shiftWhenAbsent"
        // for when it is not. It is read from the "line" element, so this screen's overrides
        // apply, and the element must provide it as a pair.
        dependent->conditions.push_back({&allDone, {0.0f, 0.0f}, layout.Vec2(b.E("line"), "shiftWhenAbsent")});
        menu->dependents.push_back(dependent);
        b.EarningsFlow(*menu, badge);
        menu->fx = fx;
    }
    {
        auto* menu = s.outOfMoves = b.Screen<OutOfMovesMenu>("OutOfMovesMenu");
        SceneObject& panel = b.Panel(*menu);
        b.Line(panel, "Title", "title", "out_of_moves_title");
        b.Line(panel, "Text", "subtitle", "out_of_moves_text");
        // Built before the priced button, which keeps a pointer to it for the case of too few
        // coins.
        SceneObject& notice = b.Notice(panel);
        // The extra move is granted from the coin action, not from the click, so
        // ExtraMoveTriggered can rely on the price having been taken. Undo and restart below cost
        // nothing and call the menu directly.
        b.PricedButton(panel, "ExtraMoveButton", "buttonTop", "extra_move_price", prices.extraMovePrice,
                       b.SpendingOn(menu->GetSceneObject(), spendingDisplay), notice, [menu] { menu->ExtraMoveTriggered(); });
        menu->optionalBackButton = &b.Button(panel, "UndoButton", "buttonMiddle", "undo", [menu] { menu->UndoClicked(); });
        b.Button(panel, "RestartButton", "buttonBottom", "restart", [menu] { menu->RestartClicked(); });
    }
    {
        // Laid out like the out-of-moves screen but with nothing to buy, so it needs no notice and
        // no spending component.
        auto* menu = s.death = b.Screen<DeathMenu>("DeathMenu");
        SceneObject& panel = b.Panel(*menu);
        b.Line(panel, "Title", "title", "death_title");
        b.Line(panel, "Text", "subtitle", "death_text");
        menu->optionalBackButton = &b.Button(panel, "UndoButton", "buttonMiddle", "undo", [menu] { menu->UndoClicked(); });
        b.Button(panel, "RestartButton", "buttonBottom", "restart", [menu] { menu->RestartClicked(); });
    }
    {
        auto* menu = s.skipLevel = b.Screen<SkipLevelMenu>("SkipLevelMenu");
        // The threshold comes from the results settings and the price from the price list, so the
        // two are tuned separately.
        menu->restartsBeforeDisplaying = settings.restartsBeforeDisplaying;
        SceneObject& panel = b.Panel(*menu);
        b.Line(panel, "Title", "title", "skip_level_title");
        b.Line(panel, "Text", "subtitle", "skip_level_text");
        SceneObject& notice = b.Notice(panel);
        b.PricedButton(panel, "SkipLevelButton", "buttonMiddle", "skip_price", prices.skipLevelPrice,
                       b.SpendingOn(menu->GetSceneObject(), spendingDisplay), notice, [menu] { menu->SkipTriggered(); });
        // Declining the offer still restarts the level, so the player's original request is
        // carried out.
        menu->optionalBackButton =
            &b.Button(panel, "RestartAnywayButton", "buttonBottom", "restart_anyway", [menu] { menu->RestartClicked(); });
    }
    {
        auto* menu = s.hintTutorialCompleted = b.Screen<HintTutorialCompletedMenu>("HintTutorialCompletedMenu");
        SceneObject& panel = b.Panel(*menu);
        b.Line(panel, "Text", "message", "hint_tutorial_completed");
        menu->optionalBackButton = &b.Button(panel, "OkButton", "buttonBottom", "ok", [menu] { menu->OkClicked(); });
    }
    {
        auto* menu = s.rate = b.Screen<RateMenu>("RateMenu");
        menu->showAfterLevels = settings.showAfterLevels;
        // The same value fills the text below, so the promised and the configured reward agree: a
        // reward of 50 appears as 50 in both.
        menu->rewardAmount = prices.ratingReward;
        SceneObject& panel = b.Panel(*menu);
        b.Line(panel, "Title", "title", "rate_title");
        b.TemplateLine(panel, "Text", "message", "rate_text").Populate({prices.ratingReward});
        b.Button(panel, "RateButton", "buttonMiddle", "rate", [menu] { menu->RateClicked(); });
        menu->optionalBackButton = &b.Button(panel, "DeclineButton", "buttonBottom", "not_now", [menu] { menu->DeclineClicked(); });
        // Only a display is built here, with no badge or flow, so it is attached directly instead
        // of through EarningsFlow.
        menu->coinInventory = &b.Display(menu->GetSceneObject());
    }
    return s;
}

// Copies the scene's current pointers into the menus, so the scene's level parts and services must
// be in place before the call, and replacing them later needs another call. The screens are used
// without null checks and must come from BuildResultScreens. The hint tutorial screen is given
// nothing here.
void ConnectResultScreens(const ResultScreens& s, Level::LevelScene& scene)
{
    // The casts give the list one common type, so the two screens that lead on to a next level are
    // filled through their shared base.
    for (ProceedMenu* proceed : {static_cast<ProceedMenu*>(s.levelCompleted), static_cast<ProceedMenu*>(s.packUnlocked)}) {
        proceed->currentLevel = scene.play.currentLevel;
        proceed->levelStarter = scene.play.levelStarter;
        proceed->progress = scene.services.progress;
    }
    s.packCompleted->currentLevel = scene.play.currentLevel;
    s.packCompleted->levelStarter = scene.play.levelStarter;
    s.packCompleted->progress = scene.services.progress;
    s.outOfMoves->currentLevel = scene.play.currentLevel;
    s.outOfMoves->levelStarter = scene.play.levelStarter;
    s.outOfMoves->undoManager = scene.play.undoManager;
    // Needs neither the level nor the progress: its two buttons only undo or restart.
    s.death->levelStarter = scene.play.levelStarter;
    s.death->undoManager = scene.play.undoManager;
    s.skipLevel->currentLevel = scene.play.currentLevel;
    s.skipLevel->levelStarter = scene.play.levelStarter;
    s.skipLevel->progress = scene.services.progress;
    s.rate->currentLevel = scene.play.currentLevel;
    s.rate->levelStarter = scene.play.levelStarter;
    s.rate->progress = scene.services.progress;
}

} // namespace App::Screens
