/*
 * Resolves grid directions from a step, a name, chance or a displacement, always to one of the
 * shared instances listed in ALL, so callers can keep the reference. The lookups scan ALL in order
 * and fail loudly when nothing matches.
 */
#include "framework/data/Direction.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <cmath>

namespace Quillon::Data::Spatial {

Direction::Direction(std::int32_t x, std::int32_t z, std::int32_t yRotation, std::string name)
    : x(x), z(z), yRotation(yRotation), name(std::move(name))
{
    if (x < -1 || x > 1) Engine::Fail("Invalid x: ", x);
    if (z < -1 || z > 1) Engine::Fail("Invalid z: ", z);
}

const Direction& Direction::Of(std::int32_t x, std::int32_t z)
{
    for (const Direction* d : ALL)
        if (d->x == x && d->z == z) return *d;
    Engine::Fail("Invalid values for Direction: (", x, ", ", z, ")");
}

const Direction& Direction::ForName(const std::string& name)
{
    for (const Direction* d : ALL)
        if (d->name == name) return *d;
    Engine::Fail("Couldn't find Direction with name: ", name);
}

const Direction& Direction::Random()
{
    // The upper bound is exclusive, so the index stays within 0..3.
    return *ALL[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ALL.size())))];
}

const Direction& Direction::GetDominantDirection(const glm::vec3& from, const glm::vec3& to)
{
    float dx = to.x - from.x;
    float dz = to.z - from.z;
    // Strictly greater, so a tie falls to the z axis: dx = 2, dz = -2 gives SOUTH.
    if (std::fabs(dx) > std::fabs(dz)) return dx <= 0.0f ? WEST : EAST;
    return dz <= 0.0f ? SOUTH : NORTH;
}

glm::quat Direction::ToRotation() const
{
    return Engine::Transform::EulerToQuaternion(glm::vec3(0.0f, static_cast<float>(yRotation), 0.0f));
}

} // namespace Quillon::Data::Spatial
