#pragma once
#include <glm/vec4.hpp>

// Small colour helpers that return modified copies (numbers clamp with std::clamp). Colours are RGBA floats.
namespace Quillon::Data {

struct ColorExtensions {
    static glm::vec4 WithAlpha(glm::vec4 color, float alpha)
    {
        color.w = alpha;
        return color;
    }
    // The same colour, fully transparent.
    static glm::vec4 Transparent(const glm::vec4& color) { return WithAlpha(color, 0.0f); }
};

// Clear black: nothing shows.
inline const glm::vec4 TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Quillon::Data
