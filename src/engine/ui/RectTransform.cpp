/*
 * Resolves interface rectangles from anchors, pivot and sizeDelta, and maps them between local,
 * canvas and screen space. Sizes come down from the canvas: LocalRect asks the parent's LocalRect,
 * up to a canvas root that takes its size from the Canvas. Points go up: LocalToCanvasMatrix
 * chains the LocalToParentMatrix of the levels, and the corner methods carry the result on to the
 * screen. Hit tests run the other way, from a screen point through the canvas into local units.
 * Nothing is cached here, so a changed ancestor shows at the next call, which walks the parents
 * again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/input/Device.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::UI {

namespace {

// A Canvas below another rectangle is not a root: it is laid out by its anchors like an ordinary
// element.
bool IsCanvasRoot(const RectTransform& rect)
{
    return rect.GetSceneObject().GetComponent<Canvas>() != nullptr && rect.ParentRect() == nullptr;
}

glm::vec2 ToScreen(const Canvas* canvas, const glm::vec2& canvasPoint)
{
    // Without a canvas one unit is one pixel and only y flips: on a screen 1080 high, y 100
    // becomes 980.
    if (canvas) return canvas->CanvasToScreen(canvasPoint);
    return {canvasPoint.x, float(Device::ScreenHeight()) - canvasPoint.y};
}

} // namespace

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

glm::vec2 RectTransform::AnchoredPosition() const
{
    const glm::vec3& p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position)
{
    // z is carried over, since the anchored position owns only x and y of the local position.
    const glm::vec3& p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, p.z});
}

void RectTransform::SetAnchoredX(float x)
{
    glm::vec3 p = GetTransform().LocalPosition();
    p.x = x;
    GetTransform().SetLocalPosition(p);
}

void RectTransform::SetAnchoredY(float y)
{
    glm::vec3 p = GetTransform().LocalPosition();
    p.y = y;
    GetTransform().SetLocalPosition(p);
}

void RectTransform::Stretch()
{
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    sizeDelta = glm::vec2(0.0f);
}

RectTransform* RectTransform::ParentRect() const
{
    // Looks at the direct parent only, so an object without a rectangle in between ends the layout
    // chain.
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

Rect RectTransform::LocalRect() const
{
    if (IsCanvasRoot(*this)) {
        const Canvas* canvas = GetSceneObject().GetComponent<Canvas>();
        // The root's rectangle starts at (0, 0) whatever its pivot, which makes its local units
        // the canvas units.
        return Rect{glm::vec2(0.0f), canvas->Size()};
    }
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->LocalRect().Size() : glm::vec2(0.0f);
    // Anchors 0 and 1 in a parent 800 wide with sizeDelta -40 give 760; with pivot 0.5, x then
    // runs from -380 to 380. Without a parent the span is 0 and sizeDelta alone is the size.
    const glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    const glm::vec2 min = -pivot * size;
    return Rect{min, min + size};
}

void RectTransform::SetWidth(float width)
{
    const RectTransform* parent = ParentRect();
    const float parentWidth = parent ? parent->LocalRect().Width() : 0.0f;
    // The inverse of the size formula in LocalRect: width 300 with anchors 0.25 and 0.75 in a
    // parent 800 wide stores 300 - 400 = -100. A later change of the parent or the anchors changes
    // the width again.
    sizeDelta.x = width - (anchorMax.x - anchorMin.x) * parentWidth;
}

glm::vec2 RectTransform::AnchorReferencePoint() const
{
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const Rect parentRect = parent->LocalRect();
    // Anchors 0.2 and 0.6 with pivot 0.5 give 0.4; in a parent running from -400 to 400 that is
    // -400 + 0.4 * 800 = -80.
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parentRect.min + anchor * parentRect.Size();
}

glm::mat4 RectTransform::LocalToParentMatrix() const
{
    // The root's own position, rotation and scale are left out here, in line with its LocalRect.
    if (IsCanvasRoot(*this)) return glm::mat4(1.0f);
    const Transform& t = GetTransform();
    const glm::vec2 reference = AnchorReferencePoint();
    const glm::vec3 position = t.LocalPosition() + glm::vec3(reference, 0.0f);
    // Points are scaled first, then turned, then moved. Local points are relative to the pivot, so
    // this order keeps the pivot fixed while the rectangle turns or scales.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = m * glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}

glm::mat4 RectTransform::LocalToCanvasMatrix() const
{
    glm::mat4 m = LocalToParentMatrix();
    // Ancestors multiply from the left, so a point passes through the nearest parent first.
    for (const RectTransform* r = ParentRect(); r; r = r->ParentRect()) m = r->LocalToParentMatrix() * m;
    return m;
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const
{
    const Rect r = LocalRect();
    const glm::mat4 m = LocalToCanvasMatrix();
    const glm::vec2 local[4] = {{r.min.x, r.min.y}, {r.min.x, r.max.y}, {r.max.x, r.max.y}, {r.max.x, r.min.y}};
    std::array<glm::vec2, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = m * glm::vec4(local[i], 0.0f, 1.0f);
        corners[i] = {p.x, p.y};
    }
    return corners;
}

static Rect Bounds(const std::array<glm::vec2, 4>& corners)
{
    // Starting from a corner rather than from zero keeps the origin out of the bounds.
    Rect r{corners[0], corners[0]};
    for (const auto& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

Rect RectTransform::CanvasRect() const { return Bounds(CanvasCorners()); }

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const
{
    const Canvas* canvas = GetCanvas();
    auto corners = CanvasCorners();
    for (auto& c : corners) c = ToScreen(canvas, c);
    return corners;
}

Rect RectTransform::ScreenRect() const { return Bounds(ScreenCorners()); }

bool RectTransform::ScreenToLocalPoint(const glm::vec2& screenPoint, glm::vec2& local) const
{
    const Canvas* canvas = GetCanvas();
    const glm::vec2 canvasPoint =
        canvas ? canvas->ScreenToCanvas(screenPoint)
               : glm::vec2(screenPoint.x, float(Device::ScreenHeight()) - screenPoint.y);
    // The plane of the rectangle seen straight on: the x/y part of the matrix.
    const glm::mat4 m = LocalToCanvasMatrix();
    // glm indexes the column first, so a and b form the upper row of the 2x2 part, c and d the
    // lower.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // A scale of 0 on either axis makes the determinant 0 and leaves nothing to invert; local is
    // then not written, so callers must check the result first.
    if (!std::isfinite(det) || std::fabs(det) < 1e-10f) return false;
    const glm::vec2 rel = canvasPoint - glm::vec2(m[3][0], m[3][1]);
    // Applies the inverse of the 2x2 part. With scale 2 on both axes det is 4, and rel (10, 0)
    // becomes 2 * 10 / 4 = 5 local units.
    local = {(d * rel.x - b * rel.y) / det, (-c * rel.x + a * rel.y) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screenPoint) const
{
    glm::vec2 local;
    if (!ScreenToLocalPoint(screenPoint, local)) return false;
    return LocalRect().Contains(local);
}

} // namespace Engine::UI
