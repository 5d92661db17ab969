#pragma once
#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace Quillon::Data::Spatial {

// One of the four grid directions, with its grid step and its facing (yaw in whole degrees, 0 = north = +z,
// positive clockwise seen from above). Only the four shared instances exist; compare them with Is or by address.
class Direction {
public:
    std::int32_t x;
    std::int32_t z;
    std::int32_t yRotation;
    std::string name;

    // Fails with "Invalid x: " / "Invalid z: " for a step outside -1..1.
    Direction(std::int32_t x, std::int32_t z, std::int32_t yRotation, std::string name);
    Direction(const Direction&) = delete;
    Direction& operator=(const Direction&) = delete;

    static const Direction NORTH;
    static const Direction WEST;
    static const Direction EAST;
    static const Direction SOUTH;
    // NORTH, WEST, EAST, SOUTH: the search order of every lookup and the index order of Random.
    static const std::array<const Direction*, 4> ALL;

    // Fails with "Invalid values for Direction: (x, z)" when no direction has that step.
    static const Direction& Of(std::int32_t x, std::int32_t z);
    // Exact, case-sensitive; fails with "Couldn't find Direction with name: " + name.
    static const Direction& ForName(const std::string& name);
    // Uniform over ALL, from the engine's shared random source.
    static const Direction& Random();
    // The direction that best matches the horizontal displacement from -> to (y ignored); a tie between the axes
    // goes to north/south, no displacement at all to SOUTH.
    static const Direction& GetDominantDirection(const glm::vec3& from, const glm::vec3& to);

    glm::vec3 ToVector3() const { return {static_cast<float>(x), 0.0f, static_cast<float>(z)}; }
    // Euler angles (0, yRotation, 0) in degrees.
    glm::quat ToRotation() const;
    const Direction& Inverse() const { return Of(-x, -z); }
    bool Is(const Direction& other) const { return x == other.x && z == other.z; }
};

inline const Direction Direction::NORTH{0, 1, 0, "N"};
inline const Direction Direction::WEST{-1, 0, -90, "W"};
inline const Direction Direction::EAST{1, 0, 90, "E"};
inline const Direction Direction::SOUTH{0, -1, 180, "S"};
inline const std::array<const Direction*, 4> Direction::ALL{&Direction::NORTH, &Direction::WEST, &Direction::EAST,
                                                            &Direction::SOUTH};

} // namespace Quillon::Data::Spatial
