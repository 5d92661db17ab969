#pragma once
#include "engine/Component.h"

#include <deque>
#include <glm/glm.hpp>

namespace Engine {

// One recorded point of a trail, in world units.
struct TrailPoint {
    glm::vec3 position{0.0f};
    float age = 0.0f;
};

// A ribbon left behind by a moving object: it records the object's world position as it moves, and each point
// fades out over `time` seconds. The back end draws a strip from the oldest point through the newest to Head().
class TrailEmitter : public Component {
public:
    // Seconds a point of the trail lives.
    float time = 0.5f;
    // A new point is recorded once the object has moved this far from the newest one.
    float minVertexDistance = 0.05f;
    float startWidth = 0.1f; // at the head
    float endWidth = 0.0f;   // at the tail's end
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // While off, no points are added; the ones there fade as usual.
    bool emitting = true;

    // Wipes the whole trail at once (a jump of the object must not leave a streak).
    void Clear();
    void Simulate(float deltaTime);

    // Oldest first.
    const std::deque<TrailPoint>& Points() const { return points_; }
    // Where the trail ends now: the object's world position.
    glm::vec3 Head() const;
    // 0 at the head, 1 at the end of life.
    float NormalizedAge(const TrailPoint& point) const { return time > 0.0f ? point.age / time : 1.0f; }
    float WidthAt(const TrailPoint& point) const;
    glm::vec4 ColorAt(const TrailPoint& point) const;

protected:
    void Update(float deltaTime) override { Simulate(deltaTime); }

private:
    std::deque<TrailPoint> points_;
};

} // namespace Engine
