#pragma once
#include <glm/vec4.hpp>

// Small number and colour helpers that return modified copies. Colours are RGBA floats.
namespace Quillon::Data {

struct FloatExtensions {
    // min when value < min, max when value > max (min is checked first, as a plain clamp of a bad range would).
    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
};

struct IntExtensions {
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
};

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
