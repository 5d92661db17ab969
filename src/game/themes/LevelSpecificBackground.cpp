/*
 * Shifts the background mesh's texture coordinates so that one picture of the theme's atlas shows.
 * Awake stores the coordinates as made, and SetBackgroundForLevel adds the level's offset to those
 * instead of the current ones, so repeated calls don't add up. Awake has to run first with the
 * mesh in place: without stored coordinates the loop changes no vertex.
 */
#include "game/themes/LevelSpecificBackground.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace Game::Themes {

void LevelSpecificBackground::Awake()
{
    originalUvs.clear();
    if (auto* renderer = GetComponent<Engine::MeshRenderer>(); renderer && renderer->mesh)
        for (const auto& vertex : renderer->mesh->vertices) originalUvs.push_back(vertex.uv);
}

glm::vec2 LevelSpecificBackground::CalculateUvOffset(std::int32_t levelNo) const
{
    if (uCount <= 0 || vCount <= 0) Engine::Fail("Invalid background atlas size: ", uCount, "x", vCount);
    const std::int32_t n = uCount * vCount;
    // Level numbers start at 1; keep the index non-negative for any number.
    const std::int32_t index = (((levelNo - 1) % n) + n) % n;
    // With 4 columns and 3 rows, level 6 has index 5, so column 1 and row 1, and the offset is
    // (0.25, -0.333). Level 13 wraps round to the picture of level 1.
    const std::int32_t column = index % uCount;
    const std::int32_t row = index / uCount;
    return {float(column) / float(uCount), -float(row) / float(vCount)};
}

void LevelSpecificBackground::SetBackgroundForLevel(const Quillon::Levels::Core::LevelId& levelId,
                                                    const Assets::Theme& theme)
{
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) Engine::Fail("Background has no mesh: ", GetSceneObject().Name());
    renderer->material = theme.backgroundMaterial;
    const glm::vec2 offset = CalculateUvOffset(levelId.levelNo);
    auto& vertices = renderer->mesh->vertices;
    for (std::size_t i = 0; i < vertices.size() && i < originalUvs.size(); ++i) vertices[i].uv = originalUvs[i] + offset;
    renderer->mesh->Touch();
}

} // namespace Game::Themes
