#pragma once

namespace Quillon::Calculations {

// A row of equally spaced elements centred on 0.
struct SpacedElements {
    // The x of the first element, left of the centre.
    static float GetStartOffsetX(float spacing, int count) { return static_cast<float>(count - 1) * spacing * -0.5f; }
    // The y of the first element, above the centre.
    static float GetStartOffsetY(float spacing, int count) { return static_cast<float>(count - 1) * spacing * 0.5f; }
    static float GetSpacingFirstToLast(int elementCount, float eachSpacing)
    {
        return static_cast<float>(elementCount - 1) * eachSpacing;
    }
};

} // namespace Quillon::Calculations
