/*
 * Moves a content rectangle inside a viewport by drag, glide, throw or spring. OffsetFor is the
 * shared rule: it tells how far a given content position is from being in bounds, and the other
 * paths correct with it. The pointer handlers and ScrollBy set the state, and Update advances one
 * mode per frame: a drag first, then a glide, then throw and spring. Positions change through
 * SetContentPosition, which holds locked axes still and raises onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine::UI {

namespace {

// Critically damped approach to a target (the classic smooth-damp step), per axis.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot blow
    // the step up. With smoothTime 0.12 and a frame of 0.016 s, x is about 0.267 and decay about
    // 0.77.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// A pull beyond the bounds shows as less than the pull, never more than the viewport's size.
float Soften(float overshoot, float viewSize)
{
    if (viewSize <= 0.0f) return 0.0f;
    // Keeps the sign and tends towards half of viewSize: a pull of 100 in a view of 400 gives 50 /
    // 1.25 = 40.
    return 0.5f * overshoot / (1.0f + std::fabs(overshoot) / viewSize);
}

} // namespace

void ScrollRect::Awake()
{
    if (!viewport) viewport = GetComponent<RectTransform>();
}

RectTransform* ScrollRect::Viewport() const { return viewport.Get(); }

// Takes a position instead of reading the current one, so callers can test a move before making
// it. For a view from -200 to 200 and wide content whose left edge would be at -150, the offset is
// -50.
glm::vec2 ScrollRect::OffsetFor(const glm::vec2& contentPosition) const
{
    const RectTransform* c = content.Get();
    const RectTransform* v = Viewport();
    if (!c || !v) return glm::vec2(0.0f);
    // The content is a child of the viewport: its bounds in the viewport's units, ignoring rotation.
    const Rect own = c->LocalRect();
    const glm::vec3 scale = c->GetTransform().LocalScale();
    const glm::vec2 origin = c->AnchorReferencePoint() + contentPosition;
    const Rect view = v->LocalRect();
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float lo = origin[axis] + own.min[axis] * scale[axis];
        float hi = origin[axis] + own.max[axis] * scale[axis];
        // A negative scale mirrors the edges, and the tests below need lo to be the smaller.
        if (lo > hi) std::swap(lo, hi);
        const float extra = (view.max[axis] - view.min[axis]) - (hi - lo);
        // After widening, the span equals the view, which leaves one resting place per axis.
        // Content 300 wide in a view of 400 with pivot 0 gains 100 on the right, so it rests
        // against the left edge; with pivot 0.5 it rests centred.
        if (extra > 0.0f) {
            // Content smaller than the viewport behaves as if widened about its pivot.
            lo -= extra * c->pivot[axis];
            hi += extra * (1.0f - c->pivot[axis]);
        }
        // The span is at least as long as the view here, so a gap can be open on one side only.
        if (lo > view.min[axis])
            offset[axis] = view.min[axis] - lo;
        else if (hi < view.max[axis])
            offset[axis] = view.max[axis] - hi;
    }
    return offset;
}

glm::vec2 ScrollRect::BoundsOffset() const
{
    const RectTransform* c = content.Get();
    return c ? OffsetFor(c->AnchoredPosition()) : glm::vec2(0.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Update comes through here every idle frame; without this test listeners would be told of
    // moves that did not happen.
    if (position == current) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(position);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data)
{
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v || !IsActiveAndEnabled()) return;
    // Kept in viewport units, which do not shift as the content moves. If the conversion fails no
    // drag starts, and OnDrag ignores the moves that follow.
    if (!v->ScreenToLocalPoint(data.position, pointerStartLocal_)) return;
    dragging_ = true;
    gliding_ = false;
    velocity_ = springVelocity_ = glm::vec2(0.0f);
    contentStart_ = previousPosition_ = c->AnchoredPosition();
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    RectTransform* v = Viewport();
    if (!dragging_ || !content || !v) return;
    glm::vec2 local;
    if (!v->ScreenToLocalPoint(data.position, local)) return;
    // Measured from the start of the drag, not from the last event, so softening does not build up
    // and bringing the pointer back brings the content back.
    glm::vec2 position = contentStart_ + (local - pointerStartLocal_);
    const glm::vec2 offset = OffsetFor(position);
    if (movementType == MovementType::CLAMPED) {
        position += offset;
    } else if (movementType == MovementType::ELASTIC) {
        const glm::vec2 viewSize = v->LocalRect().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] = position[axis] + offset[axis] + Soften(-offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

// velocity_ is left as tracked, and the next Update uses it for the throw or to start the spring.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& data)
{
    if (!content || dragging_ || !IsActiveAndEnabled()) return;
    glm::vec2 delta = data.scrollDelta;
    // A plain wheel turns vertically; a list that only scrolls sideways takes that turn as sideways.
    if (horizontal && !vertical && delta.x == 0.0f) delta.x = -delta.y;
    // Away from the player shows what lies further on: the content moves the other way.
    onBeginDrag.Invoke();
    ScrollBy(-delta * scrollSensitivity);
}

void ScrollRect::ScrollBy(const glm::vec2& delta)
{
    RectTransform* c = content.Get();
    if (!c || dragging_) return;
    // Only along the axes that scroll: a glide waiting on an axis the content never moves along would never end,
    // and would pull the content back after every programmatic placement.
    const glm::vec2 along(horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f);
    // Adding to the pending target keeps quick wheel steps whole: two steps of 120 end 240 away,
    // even if the second comes mid-glide.
    glm::vec2 target = (gliding_ ? glideTarget_ : c->AnchoredPosition()) + along;
    // Elastic content is held in bounds here too; only a drag or a throw takes it beyond them.
    if (movementType != MovementType::UNRESTRICTED) target += OffsetFor(target);
    glideTarget_ = target;
    gliding_ = true;
    velocity_ = springVelocity_ = glm::vec2(0.0f);
}

void ScrollRect::Update(float deltaTime)
{
    RectTransform* c = content.Get();
    // The drag branch divides by deltaTime, so a zero step must stop here.
    if (!c || deltaTime <= 0.0f) return;
    glm::vec2 position = c->AnchoredPosition();

    if (dragging_) {
        // Track how fast the content follows the pointer, for the throw at release.
        const glm::vec2 frameVelocity = (position - previousPosition_) / deltaTime;
        // Smooths out jitter: a 0.016 s frame counts for 16 percent, and the weight is capped at 1
        // from 0.1 s on. Holding the pointer still before release lets the velocity fade.
        velocity_ = glm::mix(velocity_, frameVelocity, std::min(deltaTime * 10.0f, 1.0f));
        previousPosition_ = position;
        return;
    }

    if (gliding_) {
        // The exponential makes the glide independent of frame rate. With glideTime 0.08, a 0.016
        // s frame covers about 18 percent of the remaining distance.
        const float step = 1.0f - std::exp(-deltaTime / std::max(glideTime, 0.0001f));
        position = glm::mix(position, glideTarget_, step);
        // The approach never quite arrives by itself, so the last half unit is snapped to end the
        // glide.
        if (glm::length(position - glideTarget_) < 0.5f) {
            position = glideTarget_;
            gliding_ = false;
        }
        previousPosition_ = position;
        SetContentPosition(position);
        return;
    }

    const glm::vec2 offset = OffsetFor(position);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        if (movementType == MovementType::ELASTIC && offset[axis] != 0.0f) {
            const float target = position[axis] + offset[axis];
            // A zero spring velocity means the spring has not started, so it takes over the
            // throw's speed and carries the motion on without a jolt.
            float speed = springVelocity_[axis] == 0.0f ? velocity_[axis] : springVelocity_[axis];
            position[axis] = SmoothDamp(position[axis], target, speed, elasticity, deltaTime);
            if (std::fabs(position[axis] - target) < 0.01f) {
                position[axis] = target;
                speed = 0.0f;
            }
            springVelocity_[axis] = speed;
            velocity_[axis] = 0.0f;
        } else if (inertia) {
            springVelocity_[axis] = 0.0f;
            // Raising to deltaTime gives the same slowing at any frame rate: at 0.15, a speed of
            // 1000 is 150 after one second. Below 1 unit per second it is cut to zero.
            velocity_[axis] *= std::pow(decelerationRate, deltaTime);
            if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
            position[axis] += velocity_[axis] * deltaTime;
        } else {
            springVelocity_[axis] = 0.0f;
            velocity_[axis] = 0.0f;
        }
    }
    // Needed after the throw has been applied, since that step may have passed the edge.
    if (movementType == MovementType::CLAMPED) position += OffsetFor(position);
    previousPosition_ = position;
    SetContentPosition(position);
}

} // namespace Engine::UI
