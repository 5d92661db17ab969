#pragma once
#include <glm/vec4.hpp>

namespace Quillon::Data::Core {

// A range between two RGBA colours that remembers the colour it last gave.
class ColorSpan {
public:
    ColorSpan(const glm::vec4& first, const glm::vec4& second) : first(first), second(second), current(first) {}

    // Each component first + (second - first) * progress, not clamped; becomes the current colour.
    glm::vec4 Interpolate(float progress)
    {
        current = first + (second - first) * progress;
        return current;
    }
    const glm::vec4& GetCurrent() const { return current; }

    glm::vec4 first;
    glm::vec4 second;
    glm::vec4 current;
};

} // namespace Quillon::Data::Core
