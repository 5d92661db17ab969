/*
 * Keeps a queue of world positions that age together, from which width and colour are blended
 * between start and end values.
 */
#include "engine/particles/TrailEmitter.h"

#include "engine/SceneObject.h"

#include <algorithm>

namespace Engine {

void TrailEmitter::Clear() { points_.clear(); }

glm::vec3 TrailEmitter::Head() const { return GetTransform().Position(); }

float TrailEmitter::WidthAt(const TrailPoint& point) const
{
    float t = std::clamp(NormalizedAge(point), 0.0f, 1.0f);
    return startWidth + (endWidth - startWidth) * t;
}

glm::vec4 TrailEmitter::ColorAt(const TrailPoint& point) const
{
    float t = std::clamp(NormalizedAge(point), 0.0f, 1.0f);
    return startColor + (endColor - startColor) * t;
}

void TrailEmitter::Simulate(float deltaTime)
{
    // Points are added at the back and age equally, so the front is the oldest and expiry can stop
    // at the first one young enough.
    for (auto& point : points_) point.age += std::max(deltaTime, 0.0f);
    while (!points_.empty() && points_.front().age >= time) points_.pop_front();
    if (!emitting) return;
    glm::vec3 head = Head();
    if (points_.empty() || glm::length(head - points_.back().position) >= minVertexDistance)
        points_.push_back(TrailPoint{head, 0.0f});
}

} // namespace Engine
