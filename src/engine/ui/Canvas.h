#pragma once
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace Engine {
class Scene;
struct Texture;
}

namespace Engine::UI {

class Graphic;
class Image;
class Text;

// One thing the back end draws for the interface, in drawing order.
struct UiDrawable {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr; // set for images
    const Text* text = nullptr;   // set for texts
    // The element's corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<glm::vec2, 4> screenCorners{};
    // Axis-aligned screen bounds (min = top left).
    Rect screenRect;
    // The colour to draw with (graphic colour times its tint).
    glm::vec4 color{1.0f};
    // Screen pixels per local unit of the element (canvas scale times the element's lossy x scale).
    float pixelScale = 1.0f;
};

// The root of an interface: a rectangle whose size in canvas units follows the screen so that the reference
// resolution fits, blending between matching the width (0) and the height (1).
class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    // On screens narrower than the reference's shape, match the width alone, so that a layout made for the
    // reference width never runs off the sides of a tall, narrow window.
    bool keepReferenceWidth = false;
    // Canvases draw and take pointer events in this order (higher on top); ties keep creation order.
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    glm::vec2 ScreenSize() const;
    // The canvas size in canvas units.
    glm::vec2 Size() const;
    glm::vec2 CanvasToScreen(const glm::vec2& canvasPoint) const;
    glm::vec2 ScreenToCanvas(const glm::vec2& screenPoint) const;

    // Appends the visible graphics of this canvas in hierarchy order (parents before children, siblings in
    // order): objects active in the hierarchy, graphics enabled, rectangles not scaled to nothing.
    void CollectDrawables(std::vector<UiDrawable>& out) const;
    // Every active canvas of the scene in sorting order.
    static std::vector<Canvas*> ActiveCanvases(const Scene& scene);
    // The drawables of every active canvas of the scene, bottom first.
    static std::vector<UiDrawable> CollectAll(const Scene& scene);

protected:
    void Awake() override;
};

} // namespace Engine::UI
