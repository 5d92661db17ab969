/*
 * Draws the round coin and ring pictures in memory and sets up the stream of coins that flies
 * between two elements of a result screen. MakeCoinFlow reads the layout's "coinFlow" element,
 * places a FollowRect marker on each of the two elements and gives the flow its curves and a
 * template for one coin. The markers keep tracking their elements every frame, so the flow's ends
 * move along with them. The caller gets the flow, the origin marker and the count; the destination
 * is already set in the flow.
 */
#include "app/screens/results/ResultCoins.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/curves/ProgressCurve.h"
#include "framework/particles/ParticleFlow.h"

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
    // Starts as opaque white in all four channels; the loop rewrites only the alpha byte, the
    // fourth of each pixel, so an image colour can tint the shape freely.
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    texture->width = TEXTURE_SIZE;
    texture->height = TEXTURE_SIZE;
    texture->rgba.assign(std::size_t(TEXTURE_SIZE * TEXTURE_SIZE) * 4, 255);
    const float half = TEXTURE_SIZE * 0.5f;
    for (int y = 0; y < TEXTURE_SIZE; ++y)
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            // Distances are measured from pixel centres, hence the added 0.5, which keeps the
            // shape symmetrical in a texture of even size.
            const float d = std::hypot(float(x) + 0.5f - half, float(y) + 0.5f - half);
            // Falls from 1 to 0 over one pixel around the edge. For outer 0.98 the edge lies at
            // 0.98 * 64 = 62.72: a distance of 62.22 gives 1, 62.72 gives 0.5 and 63.22 gives 0.
            const float outerCover = std::clamp(outer * half - d + 0.5f, 0.0f, 1.0f);
            // The same ramp mirrored for the hole; the ring's 0.80 puts its inner edge at 51.2. An
            // inner radius of 0 means no hole.
            const float innerCover = inner > 0.0f ? std::clamp(d - inner * half + 0.5f, 0.0f, 1.0f) : 1.0f;
            // Adding 0.5 before the cast rounds to the nearest value: half coverage gives 128, and
            // full coverage gives 255.5, which is cut to 255 and cannot overflow the byte.
            texture->rgba[std::size_t(y * TEXTURE_SIZE + x) * 4 + 3] = std::uint8_t(outerCover * innerCover * 255.0f + 0.5f);
        }
    return texture;
}

// A missing member is reported before the try and keeps its own message. A value that does not
// convert and a duration that is not positive share the second message, which names the layout and
// the member.
Quillon::Data::Curves::ProgressCurve ReadCurve(const ScreenLayout& layout, const Engine::Json& element, const char* member)
{
    const auto found = element.find(member);
    if (found == element.end()) throw Engine::DataError(layout.source + ": \"coinFlow\" needs \"" + member + "\"");
    try {
        auto curve = found->get<Quillon::Data::Curves::ProgressCurve>();
        // Written as a negated comparison so that a NaN duration is refused as well as zero and
        // negative ones.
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
    // Made on the first call and shared by every image that uses it, so changing its pixels would
    // change them all; colour belongs on the image.
    static const auto texture = BandTexture("disc", 0.0f, 0.98f);
    return texture;
}

std::shared_ptr<Engine::Texture> RingTexture()
{
    static const auto texture = BandTexture("ring", 0.80f, 0.98f);
    return texture;
}

void FollowRect::Follow()
{
    // Without its own rectangle or a target the position simply stays as it was.
    auto* rect = GetComponent<Engine::UI::RectTransform>();
    auto* followed = target.Get();
    if (!rect || !followed) return;
    const auto* parent = rect->ParentRect();
    const glm::vec2 centre = followed->CanvasRect().Center();
    glm::vec2 local = centre;
    // Turns the target's centre from canvas units into the parent's units, undoing the parent's
    // offset and scale. Without a parent the canvas units are used directly. A local point of 300,
    // 200 with an anchor reference of 50, 20 then gives an anchored position of 250, 180.
    if (parent) local = glm::vec2(glm::inverse(parent->LocalToCanvasMatrix()) * glm::vec4(centre, 0.0f, 1.0f));
    // Relative to the anchor reference point, which is where the anchored position counts from.
    rect->SetAnchoredPosition(local - rect->AnchorReferencePoint());
}

CoinFlowParts MakeCoinFlow(Engine::SceneObject& screen, const ScreenLayout& layout, Engine::UI::RectTransform& from,
                           Engine::UI::RectTransform& to)
{
    const Engine::Json& element = layout.Element("coinFlow");
    CoinFlowParts parts;
    parts.count = layout.Integer(element, "count");
    if (parts.count < 2) throw Engine::DataError(layout.source + ": \"coinFlow\" \"count\" must be at least 2");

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
    parts.flow->spawnDuration = layout.Number(element, "spawnDuration");
    parts.flow->originMaxOffsetMultiplier = layout.Number(element, "originMaxOffsetMultiplier");
    parts.flow->originOffsetCurve = ReadCurve(layout, element, "originOffsetCurve");
    parts.flow->mainMovementCurve = ReadCurve(layout, element, "mainMovementCurve");
    const glm::vec2 size = layout.Vec2(element, "particleSize");
    const glm::vec4 color = layout.Color(element, "color");
    // Size and colour are captured by value because the template is kept in the flow and builds
    // coins after this function and its locals are gone.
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
