/*
 * Sizes the interface to the screen and flattens its object tree into a list of things to draw.
 * The scale factor ties canvas units to screen pixels; the canvas size and both point conversions
 * work it out afresh on each call, so they follow a resized window. Collection starts at each
 * active canvas, lowest sorting order first, and walks down its children, so later entries lie on
 * top of earlier ones.
 */
#include "engine/ui/Canvas.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Device.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Canvas::Awake() { RectTransform::Of(GetSceneObject()); }

glm::vec2 Canvas::ScreenSize() const { return Device::ScreenSize(); }

float Canvas::ScaleFactor() const
{
    const glm::vec2 screen = ScreenSize();
    // A zero size would put a zero or an infinity into the logarithms below, and from there into
    // every division by the scale.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blend in log space so that a match of 0.5 treats a doubled width and a halved height alike.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    // The smaller scale wins. A 540 by 1920 screen with a 1080 by 1920 reference and match 0.5
    // blends to about 0.71, leaving only 764 units of width; the cap of 0.5 gives back all 1080.
    return keepReferenceWidth ? std::min(scale, screen.x / referenceResolution.x) : scale;
}

glm::vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

glm::vec2 Canvas::CanvasToScreen(const glm::vec2& canvasPoint) const
{
    const float s = ScaleFactor();
    // Canvas y grows upwards from the bottom and screen y downwards from the top. At scale 0.5 on
    // a screen 960 high, (100, 200) becomes (50, 860).
    return {canvasPoint.x * s, ScreenSize().y - canvasPoint.y * s};
}

glm::vec2 Canvas::ScreenToCanvas(const glm::vec2& screenPoint) const
{
    const float s = ScaleFactor();
    return {screenPoint.x / s, (ScreenSize().y - screenPoint.y) / s};
}

namespace {

void Collect(const SceneObject& object, float canvasScale, std::vector<UiDrawable>& out, bool isRoot)
{
    if (!object.ActiveSelf()) return;
    // A canvas inside another one is drawn in its own turn.
    if (!isRoot && object.GetComponent<Canvas>()) return;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsEnabled()) continue;
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect) continue;
        const glm::mat4 m = rect->LocalToCanvasMatrix();
        // The determinant is the factor by which the element's area is scaled, so it is zero as
        // soon as either axis collapses. Only this graphic is skipped; the children are still
        // visited and judged by their own matrices.
        const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
        if (!std::isfinite(det) || std::fabs(det) < 1e-10f) continue; // scaled to nothing: hidden
        UiDrawable d;
        d.graphic = graphic;
        d.image = dynamic_cast<const Image*>(graphic);
        d.text = dynamic_cast<const Text*>(graphic);
        d.screenCorners = rect->ScreenCorners();
        d.screenRect = rect->ScreenRect();
        d.color = graphic->DrawColor();
        // The length of the transformed x axis, so that rotation does not change it: scaled by 2
        // and turned a quarter, the axis is (0, 2), still of length 2.
        d.pixelScale = canvasScale * std::sqrt(m[0][0] * m[0][0] + m[0][1] * m[0][1]);
        out.push_back(d);
    }
    for (const SceneObject* child : object.Children()) Collect(*child, canvasScale, out, false);
}

} // namespace

void Canvas::CollectDrawables(std::vector<UiDrawable>& out) const
{
    if (!IsActiveAndEnabled()) return;
    Collect(GetSceneObject(), ScaleFactor(), out, true);
}

std::vector<Canvas*> Canvas::ActiveCanvases(const Scene& scene)
{
    std::vector<Canvas*> canvases;
    for (const SceneObject* root : scene.Roots())
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(false))
            if (canvas->IsActiveAndEnabled() && !canvas->GetSceneObject().IsDestroyed()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<UiDrawable> Canvas::CollectAll(const Scene& scene)
{
    std::vector<UiDrawable> out;
    for (const Canvas* canvas : ActiveCanvases(scene)) canvas->CollectDrawables(out);
    return out;
}

} // namespace Engine::UI
