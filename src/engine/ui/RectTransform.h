#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <array>

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class Canvas;

// An axis-aligned rectangle; in canvas units y grows upwards, in screen pixels y grows downwards.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges included.
    bool Contains(const glm::vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The rectangle of a user-interface object, laid out in its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle; the anchored position is the offset of this object's pivot
// from the anchor reference point (the point between the two anchors chosen by the pivot) and is stored as the
// x and y of the object's Transform local position, so animating the local position animates the anchored
// position. The size is the anchors' span of the parent plus sizeDelta. Local rotation and scale turn and scale
// the rectangle about its pivot. Canvas units have the origin at the bottom left of the canvas, y up.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    // Adds a RectTransform to the object unless it has one.
    static RectTransform& Of(SceneObject& object);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    void SetAnchoredX(float x);
    void SetAnchoredY(float y);

    // Anchors both at one point of the parent (a fixed-size element).
    void SetAnchors(const glm::vec2& anchor)
    {
        anchorMin = anchor;
        anchorMax = anchor;
    }
    // Fills the parent's rectangle, inset by nothing.
    void Stretch();

    // The rectangle of the parent object, or null for a canvas or an object outside any rectangle.
    RectTransform* ParentRect() const;
    // The canvas this rectangle belongs to (nearest Canvas up the chain, this object included), or null.
    Canvas* GetCanvas() const;

    // Own rectangle in its own local units, relative to its pivot (before scale and rotation).
    Rect LocalRect() const;
    float Width() const { return LocalRect().Width(); }
    float Height() const { return LocalRect().Height(); }
    // Sets sizeDelta so that the resolved width (height) becomes the given value with the current anchors.
    void SetWidth(float width);

    // The anchor reference point in the parent's local units (relative to the parent's pivot).
    glm::vec2 AnchorReferencePoint() const;
    // Own local units (relative to the pivot) to the parent's local units.
    glm::mat4 LocalToParentMatrix() const;
    // Own local units to canvas units.
    glm::mat4 LocalToCanvasMatrix() const;

    // Corners in canvas units: bottom left, top left, top right, bottom right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    // Axis-aligned bounds of the corners in canvas units.
    Rect CanvasRect() const;
    // Corners in screen pixels (top-left origin): bottom left, top left, top right, bottom right of the element.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // Axis-aligned bounds in screen pixels; min is the top-left corner.
    Rect ScreenRect() const;

    // The screen point in own local units; false when the rectangle is scaled to nothing (or outside a canvas).
    bool ScreenToLocalPoint(const glm::vec2& screenPoint, glm::vec2& local) const;
    // False for a rectangle scaled to zero: hidden elements take no pointer events.
    bool ContainsScreenPoint(const glm::vec2& screenPoint) const;
};

} // namespace Engine::UI
