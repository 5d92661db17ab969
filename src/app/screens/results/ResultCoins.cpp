/*
 * Draws the coin pictures in memory and builds the two coin pieces of a screen: a balance display
 * and a flow of coins towards a display. In the display a CoinInventory holds the current position
 * and text, and a view beside it copies both to the rectangle and the label. In the flow two
 * invisible markers follow the source and the target element, and the particle flow works between
 * the markers. Sizes, timings and curves come from the layout, and bad timings, counts or curves
 * stop the build with an error naming the layout's source.
 */
#include "app/screens/results/ResultCoins.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/curves/ProgressCurve.h"
#include "framework/particles/ParticleFlow.h"
#include "game/audio/GameFx.h"
#include "game/coins/CoinInventory.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

namespace App::Screens {

namespace {

constexpr int TEXTURE_SIZE = 128;

// White with the coverage of a band between two radii (fractions of the half size) as alpha, smoothed over a
// pixel at both edges.
std::shared_ptr<Engine::Texture> BandTexture(const char* name, float inner, float outer)
{
    // Starts as opaque white; the loop then writes the alpha bytes alone, so the image colour can
    // tint the shape without dark edges. Distances run from the centre of the texture to the
    // centre of each pixel. With half = 64 an outer radius of 0.98 lies at 62.72 pixels: coverage
    // is 1 up to 62.22, 0.5 at 62.72 and 0 from 63.22 on, which keeps the shape clear of the
    // texture's border.
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    texture->width = TEXTURE_SIZE;
    texture->height = TEXTURE_SIZE;
    texture->rgba.assign(std::size_t(TEXTURE_SIZE * TEXTURE_SIZE) * 4, 255);
    const float half = TEXTURE_SIZE * 0.5f;
    for (int y = 0; y < TEXTURE_SIZE; ++y)
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            const float d = std::hypot(float(x) + 0.5f - half, float(y) + 0.5f - half);
            const float outerCover = std::clamp(outer * half - d + 0.5f, 0.0f, 1.0f);
            const float innerCover = inner > 0.0f ? std::clamp(d - inner * half + 0.5f, 0.0f, 1.0f) : 1.0f;
            // The cast cuts off the fraction, so adding 0.5 rounds to the nearest value; full
            // coverage gives 255.5 and still ends as 255.
            texture->rgba[std::size_t(y * TEXTURE_SIZE + x) * 4 + 3] = std::uint8_t(outerCover * innerCover * 255.0f + 0.5f);
        }
    return texture;
}

// Eases in and out for t from 0 to 1, with no slope at either end: 0.25 gives 0.156, 0.5 gives
// 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

Game::Coins::CoinStep Step(const ScreenLayout& layout, const Engine::Json& element, const char* member)
{
    // The fallback of -1 makes a missing duration fail the same test as a zero or negative one.
    // Written as a negated comparison, the test turns down NaN as well.
    const float seconds = layout.Number(element, member, -1.0f);
    if (!(seconds > 0.0f)) throw Engine::DataError(layout.source + ": \"coinDisplay\" needs a positive \"" + member + "\"");
    return Game::Coins::CoinStep(seconds, Smooth);
}

// Reads a required curve. A value that does not convert and a duration that is not positive both
// end in the handler below, which replaces their own text with one message naming the layout and
// the member.
Quillon::Data::Curves::ProgressCurve ReadCurve(const ScreenLayout& layout, const Engine::Json& element, const char* member)
{
    const auto found = element.find(member);
    if (found == element.end()) throw Engine::DataError(layout.source + ": \"coinFlow\" needs \"" + member + "\"");
    try {
        auto curve = found->get<Quillon::Data::Curves::ProgressCurve>();
        if (!(curve.duration > 0.0f)) throw Engine::DataError("");
        return curve;
    } catch (const std::exception&) {
        throw Engine::DataError(layout.source + ": \"coinFlow\" \"" + member +
                                "\" must be a curve with a positive duration");
    }
}

} // namespace

std::shared_ptr<Engine::Texture> DiscTexture()
{
    // Built on the first call and shared by all later ones, so a change to its pixels would show
    // in every image that uses it.
    static const auto texture = BandTexture("disc", 0.0f, 0.98f);
    return texture;
}

std::shared_ptr<Engine::Texture> RingTexture()
{
    static const auto texture = BandTexture("ring", 0.80f, 0.98f);
    return texture;
}

// Takes the target's centre in canvas units, brings it into the parent's space with the inverse of
// the parent's matrix and sets it as an offset from the anchor point. A local centre of (300, 200)
// with the anchor point at (100, 0) gives an anchored position of (200, 200). Without a parent
// rectangle the canvas point serves as the local one, and without a target the position stays as
// it is.
void FollowRect::Follow()
{
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    auto* followed = target.Get();
    if (!rect || !followed) return;
    const auto* parent = rect->ParentRect();
    const glm::vec2 centre = followed->CanvasRect().Center();
    glm::vec2 local = centre;
    if (parent) local = glm::vec2(glm::inverse(parent->LocalToCanvasMatrix()) * glm::vec4(centre, 0.0f, 1.0f));
    // Relative to the anchor reference point, which is where the anchored position counts from.
    rect->SetAnchoredPosition(local - rect->AnchorReferencePoint());
}

void ResultCoinDisplayView::Update(float)
{
    auto* coins = inventory.Get();
    if (!coins) return;
    // The inventory decides the position: whatever else moves this rectangle is overwritten at the
    // next update. The text is set on a change alone.
    if (auto* rect = GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition(coins->anchoredPosition);
    if (auto* text = amount.Get(); text && text->GetText() != coins->amountText) text->SetText(coins->amountText);
}

Game::Coins::CoinInventory& MakeCoinDisplay(Engine::SceneObject& parent, const ScreenLayout& layout,
                                            Game::Persistence::Progress& progress, Game::Audio::GameFx* fx)
{
    const Engine::Json& element = layout.Element("coinDisplay");
    Engine::UI::Image& panel = MakePanel(parent, "CoinDisplay", layout, element);
    panel.raycastTarget = false;
    Engine::SceneObject& object = panel.GetSceneObject();
    Engine::UI::Image& coin = MakePanel(object, "Coin", layout, layout.Element("coinIcon"));
    coin.texture = DiscTexture();
    coin.raycastTarget = false;
    Engine::UI::Text& amount = MakeLabel(object, "Amount", layout, layout.Element("coinAmount"));

    Game::Coins::CoinInventory::YSpan y{layout.Number(element, "shownY", 0.0f), layout.Number(element, "hiddenY", 0.0f)};
    auto* inventory = object.AddComponent<Game::Coins::CoinInventory>(
        progress, Step(layout, element, "inSeconds"), Step(layout, element, "countSeconds"),
        Step(layout, element, "outSeconds"), y);
    // Away above the screen until the balance changes.
    inventory->anchoredPosition = {Engine::UI::RectTransform::Of(object).AnchoredPosition().x, y.to};
    // Set here as well as in the inventory, so that the panel does not stand at its layout
    // position until the view's first update.
    Engine::UI::RectTransform::Of(object).SetAnchoredPosition(inventory->anchoredPosition);
    Engine::Ref<Game::Audio::GameFx> sounds(fx);
    // Looks up the sounds at each call and stays silent if there is no GameFx or it has no coin
    // sound.
    inventory->coinIncrease = [sounds] {
        if (auto* f = sounds.Get(); f && f->coinIncrease) f->Play(f->coinIncrease);
    };
    auto* view = object.AddComponent<ResultCoinDisplayView>();
    view->inventory = inventory;
    view->amount = &amount;
    return *inventory;
}

CoinFlowParts MakeCoinFlow(Engine::SceneObject& screen, const ScreenLayout& layout, Engine::UI::RectTransform& from,
                           Engine::UI::RectTransform& to)
{
    const Engine::Json& element = layout.Element("coinFlow");
    CoinFlowParts parts;
    parts.count = layout.Integer(element, "count", 8);
    if (parts.count < 2) throw Engine::DataError(layout.source + ": \"coinFlow\" \"count\" must be at least 2");

    // Markers are anchored to the screen's centre whatever the anchors of their targets, so both
    // ends of the flow count from the same point. FollowRect keeps them in place when a target
    // moves.
    auto marker = [&screen](const std::string& name, Engine::UI::RectTransform& target) {
        Engine::SceneObject* object = screen.CreateChild(name);
        Engine::UI::RectTransform::Of(*object).SetAnchors({0.5f, 0.5f});
        object->AddComponent<FollowRect>()->target = &target;
        return object;
    };
    parts.origin = marker("CoinFlowOrigin", from);
    Engine::SceneObject* destination = marker("CoinFlowDestination", to);

    Engine::SceneObject* flowObject = screen.CreateChild("CoinFlow");
    Engine::UI::RectTransform::Of(*flowObject).Stretch();
    parts.flow = flowObject->AddComponent<Quillon::Particles::ParticleFlow>();
    parts.flow->destination = destination;
    parts.flow->spawnDuration = layout.Number(element, "spawnDuration", 0.5f);
    parts.flow->originMaxOffsetMultiplier = layout.Number(element, "originMaxOffsetMultiplier", 0.0f);
    parts.flow->originOffsetCurve = ReadCurve(layout, element, "originOffsetCurve");
    parts.flow->mainMovementCurve = ReadCurve(layout, element, "mainMovementCurve");
    const glm::vec2 size = layout.Vec2(element, "particleSize", {48.0f, 48.0f});
    const glm::vec4 color = layout.Color(element, "color", glm::vec4(1.0f));
    // Size and colour are captured by value because the template is kept in the flow and builds
    // coins after this function's locals are gone.
    parts.flow->particleTemplate = Engine::Template{"Coin", [size, color](Engine::SceneObject& root) {
        auto& rect = Engine::UI::RectTransform::Of(root);
        rect.SetAnchors({0.5f, 0.5f});
        rect.sizeDelta = size;
        auto* image = root.AddComponent<Engine::UI::Image>();
        image->texture = DiscTexture();
        image->color = color;
        image->raycastTarget = false;
    }};
    return parts;
}

} // namespace App::Screens
