#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

#include <glm/glm.hpp>

namespace Engine::UI {

class RectTransform;

enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

// A content rectangle dragged inside a viewport. The content is a child of the viewport and its anchored
// position is the scroll position. UNRESTRICTED lets it go anywhere, CLAMPED keeps it inside the viewport's
// bounds, ELASTIC lets a drag pull it beyond them (with growing resistance) and springs it back when released.
// With inertia it carries on after release, slowing by decelerationRate per second.
class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    // The object's own rectangle unless set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;
    MovementType movementType = MovementType::ELASTIC;
    // Seconds the elastic spring takes to bring the content back (roughly).
    float elasticity = 0.12f;
    bool inertia = true;
    // Fraction of the velocity kept after one second.
    float decelerationRate = 0.15f;

    // Content units one wheel step moves.
    float scrollSensitivity = 120.0f;
    // Seconds a wheel step or ScrollBy takes to glide most of the way.
    float glideTime = 0.08f;

    // Told when the player starts dragging the content, and when the wheel starts moving it.
    Event<> onBeginDrag;
    // Told with the new anchored position whenever the content moves.
    Event<glm::vec2> onValueChanged;

    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec2& velocity) { velocity_ = velocity; }
    // Stops the throw, the spring and any wheel glide: the content stays where it is.
    void StopMovement()
    {
        velocity_ = springVelocity_ = glm::vec2(0.0f);
        gliding_ = false;
    }
    bool IsDragging() const { return dragging_; }
    // Glides the content by the given distance (added to a glide already under way), kept within the bounds
    // unless the movement is unrestricted. A drag cancels the glide.
    void ScrollBy(const glm::vec2& delta);
    bool IsGliding() const { return gliding_; }

    // How far the content must move (in viewport units) to lie within the viewport's bounds again; 0 when it does.
    glm::vec2 BoundsOffset() const;

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    RectTransform* Viewport() const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 OffsetFor(const glm::vec2& contentPosition) const;

    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 springVelocity_{0.0f};
    float dragTime_ = 0.0f;
    bool gliding_ = false;
    glm::vec2 glideTarget_{0.0f};
};

} // namespace Engine::UI
