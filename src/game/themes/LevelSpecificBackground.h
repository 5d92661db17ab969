#pragma once
#include "engine/Component.h"
#include "framework/levels/LevelId.h"
#include "game/assets/Theme.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Game::Themes {

// On the background object (mesh plus mesh renderer): shows the theme's picture atlas and picks one picture of it
// by the level number, so that consecutive levels get different backgrounds.
class LevelSpecificBackground : public Engine::Component {
public:
    std::int32_t uCount = 4;
    std::int32_t vCount = 3;
    // The mesh's texture coordinates as made: they show the atlas's top-left picture.
    std::vector<glm::vec2> originalUvs;

    void SetBackgroundForLevel(const Quillon::Levels::Core::LevelId& levelId, const Assets::Theme& theme);
    // The offset of a level's picture in the atlas (pictures numbered left to right, then downwards).
    glm::vec2 CalculateUvOffset(std::int32_t levelNo) const;

protected:
    void Awake() override;
};

} // namespace Game::Themes
