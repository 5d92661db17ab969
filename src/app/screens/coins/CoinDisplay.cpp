/*
 * Builds the coin balance panel of a screen and keeps it in step with its component. The builder
 * reads the timing from the hints config and the placement from the layout element, makes the
 * panel, coin and amount, and attaches a component that holds position and text as plain values.
 * The view added last copies those values to the rectangle and the text on every update, so code
 * that wants to move the display must change the component, not the rectangle.
 */
#include "app/screens/coins/CoinDisplay.h"

#include "app/screens/Icons.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/KeyframeCurve.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/GameFx.h"
#include "game/coins/CoinInventory.h"
#include "game/persistence/Progress.h"

namespace App::Screens {

namespace {

constexpr const char* TIMING = "config/hints.json";

// The duration is required and must be above zero. The curve may be left out, in which case the
// step receives an empty function.
Game::Coins::CoinStep ReadStep(const Engine::Json& timing, const char* duration, const char* curve)
{
    const auto d = timing.find(duration);
    if (d == timing.end() || !d->is_number() || !(d->get<float>() > 0.0f))
        throw Engine::DataError(std::string(TIMING) + ": \"coinDisplay\" needs a positive \"" + duration + "\"");
    Game::Coins::CoinStep::Curve easing;
    if (const auto c = timing.find(curve); c != timing.end()) {
        Engine::KeyframeCurve keys = Engine::KeyframeCurve::FromJson(*c);
        // The curve is captured by value because the local one ends with this block, while the
        // step lives on in the component.
        easing = [keys](float t) { return keys.Evaluate(t); };
    }
    return Game::Coins::CoinStep(d->get<float>(), std::move(easing));
}

Engine::Json LoadTiming()
{
    const std::string text = Engine::Resources::LoadTextOrFail(TIMING);
    Engine::Json json = Engine::ConfigReader::ParseObject(text, TIMING);
    const auto timing = json.find("coinDisplay");
    if (timing == json.end() || !timing->is_object())
        throw Engine::DataError(std::string(TIMING) + ": \"coinDisplay\" must be an object");
    return *timing;
}

} // namespace

void CoinDisplayView::Update(float)
{
    auto* display = inventory.Get();
    if (!display) return;
    if (auto* r = rect.Get()) r->SetAnchoredPosition(display->anchoredPosition);
    // Comparing first means the text is set only when the amount has changed, not on every frame.
    if (auto* t = amount.Get(); t && t->GetText() != display->amountText) t->SetText(display->amountText);
}

CoinDisplay BuildCoinDisplay(Engine::SceneObject& parent, const ScreenLayout& layout, const Engine::Json& element,
                             Game::Persistence::Progress& progress, Game::Audio::GameFx* fx)
{
    const Engine::Json timing = LoadTiming();
    Engine::UI::Image& panel = MakePanel(parent, "CoinInventory", layout, element);
    panel.raycastTarget = false;
    Engine::SceneObject& object = panel.GetSceneObject();
    auto& rect = Engine::UI::RectTransform::Of(object);
    // Only x is kept from the laid out position; y comes from "shownY" or "hiddenY" below.
    const glm::vec2 placed = rect.AnchoredPosition();

    // The entries below may refer to this empty object, so it has to live as long as they are
    // used.
    const Engine::Json none = Engine::Json::object();
    const Engine::Json& coinEntry = element.contains("coin") ? element["coin"] : none;
    Engine::UI::Image& coin = MakePanel(object, "Coin", layout, coinEntry);
    coin.raycastTarget = false;
    // A round coin, as on the level buttons' prices.
    coin.texture = Icon("disc");
    coin.color = layout.Color(coinEntry, "color");
    const Engine::Json& amountEntry = element.contains("amount") ? element["amount"] : none;
    Engine::UI::Text& amount = MakeLabel(object, "Amount", layout, amountEntry);

    Game::Coins::CoinInventory::YSpan y;
    y.from = layout.Number(element, "shownY");
    y.to = layout.Number(element, "hiddenY");
    auto* inventory = object.AddComponent<Game::Coins::CoinInventory>(
        progress, ReadStep(timing, "inDuration", "inCurve"), ReadStep(timing, "countDuration", "countCurve"),
        ReadStep(timing, "outDuration", "outCurve"), y);
    const bool startShown = element.value("startShown", false);
    inventory->anchoredPosition = {placed.x, startShown ? y.from : y.to};
    inventory->alwaysShown = startShown;
    // The clip is looked up when the balance rises, not now, so one assigned later still plays.
    // The captured fx must outlive the display.
    if (fx) inventory->coinIncrease = [fx] { if (fx->coinIncrease) fx->Play(fx->coinIncrease); };
    amount.SetText(std::to_string(progress.GetCoins()));
    // Set here as well, so that the panel stands right before the view's first update.
    rect.SetAnchoredPosition(inventory->anchoredPosition);

    auto* view = object.AddComponent<CoinDisplayView>();
    view->inventory = inventory;
    view->rect = &rect;
    view->amount = &amount;
    return {&object, inventory, &amount};
}

} // namespace App::Screens
