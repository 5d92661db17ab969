/*
 * Builds level blueprints from their records and answers questions about the area their platforms
 * cover. Standardized constructs a blueprint and shifts it in one go, while the plain constructor
 * keeps the coordinates as given. The shift and the comparison of extents both rest on the four
 * extreme getters, which share one scan over the platforms. A blueprint therefore needs at least
 * one platform before it is standardised or compared.
 */
#include "game/levels/LevelBlueprint.h"

#include "engine/Error.h"

#include <algorithm>

namespace Game::Levels {

namespace {
// The scan starts from the first platform, not from 0, so negative coordinates come out right too.
// The name is used only in the failure message for an empty list.
template <typename Key> std::int32_t Extreme(const std::vector<PlatformBlueprint>& platforms, Key key, bool largest,
                                             const char* name)
{
    if (platforms.empty()) Engine::Fail("Blueprint has no platforms: ", name);
    std::int32_t result = key(platforms.front());
    for (const auto& p : platforms) result = largest ? std::max(result, key(p)) : std::min(result, key(p));
    return result;
}
auto X = [](const PlatformBlueprint& p) { return p.x; };
auto Z = [](const PlatformBlueprint& p) { return p.z; };
} // namespace

LevelBlueprint::LevelBlueprint(std::vector<PlatformBlueprint> platforms_, std::vector<WallBlueprint> walls_,
                               std::vector<CharacterBlueprint> characters_, std::vector<EggBlueprint> eggs_,
                               LevelMetadata metadata_)
    : platforms(std::move(platforms_)), walls(std::move(walls_)), characters(std::move(characters_)),
      eggs(std::move(eggs_)), metadata(std::move(metadata_))
{
}

LevelBlueprint LevelBlueprint::Standardized(std::vector<PlatformBlueprint> platforms, std::vector<WallBlueprint> walls,
                                            std::vector<CharacterBlueprint> characters, std::vector<EggBlueprint> eggs,
                                            LevelMetadata metadata)
{
    LevelBlueprint blueprint(std::move(platforms), std::move(walls), std::move(characters), std::move(eggs),
                             std::move(metadata));
    blueprint.Standardize();
    return blueprint;
}

void LevelBlueprint::Standardize()
{
    const std::int32_t minX = GetPlatformMinX();
    const std::int32_t minZ = GetPlatformMinZ();
    if (minX == 1 && minZ == 1) return;
    // With a smallest x of 3 and a smallest z of 0, dx is -2 and dz is 1, so platform (3, 0) ends
    // at (1, 1). The same pair goes to all four lists, so that creatures, eggs and walls keep
    // their place relative to the tiles.
    const std::int32_t dx = 1 - minX;
    const std::int32_t dz = 1 - minZ;
    for (auto& p : platforms) p.Move(dx, dz);
    for (auto& c : characters) c.Move(dx, dz);
    for (auto& e : eggs) e.Move(dx, dz);
    for (auto& w : walls) w.Move(dx, dz);
}

std::int32_t LevelBlueprint::GetPlatformMinX() const { return Extreme(platforms, X, false, "min x"); }
std::int32_t LevelBlueprint::GetPlatformMaxX() const { return Extreme(platforms, X, true, "max x"); }
std::int32_t LevelBlueprint::GetPlatformMinZ() const { return Extreme(platforms, Z, false, "min z"); }
std::int32_t LevelBlueprint::GetPlatformMaxZ() const { return Extreme(platforms, Z, true, "max z"); }

// Counts platform records, not cells: two goal records for one cell count as 2.
int LevelBlueprint::CountGoals() const
{
    return static_cast<int>(std::count_if(platforms.begin(), platforms.end(), [](const auto& p) { return p.goal; }));
}

bool LevelBlueprint::HasDifferentPlatformExtremesThan(const LevelBlueprint& other) const
{
    return GetPlatformMinX() != other.GetPlatformMinX() || GetPlatformMaxX() != other.GetPlatformMaxX() ||
           GetPlatformMinZ() != other.GetPlatformMinZ() || GetPlatformMaxZ() != other.GetPlatformMaxZ();
}

} // namespace Game::Levels
