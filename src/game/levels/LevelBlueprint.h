#pragma once
#include "game/levels/CharacterBlueprint.h"
#include "game/levels/EggBlueprint.h"
#include "game/levels/LevelMetadata.h"
#include "game/levels/PlatformBlueprint.h"
#include "game/levels/WallBlueprint.h"

#include <cstdint>
#include <vector>

namespace Game::Levels {

// Everything a level file describes: tiles, walls, creatures and the stored solution.
class LevelBlueprint {
public:
    std::vector<PlatformBlueprint> platforms;
    std::vector<WallBlueprint> walls;
    std::vector<CharacterBlueprint> characters;
    std::vector<EggBlueprint> eggs;
    LevelMetadata metadata;

    LevelBlueprint() = default;
    LevelBlueprint(std::vector<PlatformBlueprint> platforms_, std::vector<WallBlueprint> walls_,
                   std::vector<CharacterBlueprint> characters_, std::vector<EggBlueprint> eggs_,
                   LevelMetadata metadata_);

    static LevelBlueprint Standardized(std::vector<PlatformBlueprint> platforms, std::vector<WallBlueprint> walls,
                                       std::vector<CharacterBlueprint> characters, std::vector<EggBlueprint> eggs,
                                       LevelMetadata metadata);

    // Shifts the level so that its lowest platform column and row are both 1, leaving an empty margin on the
    // south and west sides. The metadata is not touched.
    void Standardize();

    // The extremes count platforms only; without platforms they are a programming error.
    std::int32_t GetPlatformMinX() const;
    std::int32_t GetPlatformMaxX() const;
    std::int32_t GetPlatformMinZ() const;
    std::int32_t GetPlatformMaxZ() const;
    int CountGoals() const;
    bool HasDifferentPlatformExtremesThan(const LevelBlueprint& other) const;

    friend bool operator==(const LevelBlueprint&, const LevelBlueprint&) = default;
};

} // namespace Game::Levels
