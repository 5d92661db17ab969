#pragma once
#include "engine/input/Device.h"

namespace Quillon::UI::Core {

// Notices when the screen's size in pixels changes.
class ViewportTracker {
public:
    ViewportTracker() : width(Engine::Device::ScreenWidth()), height(Engine::Device::ScreenHeight()) {}

    // True (and remembers the new size) when the width or height differs from the last check.
    bool HasChanged()
    {
        const int w = Engine::Device::ScreenWidth(), h = Engine::Device::ScreenHeight();
        if (w == width && h == height) return false;
        width = w;
        height = h;
        return true;
    }
    static float GetAspectRatio()
    {
        return float(Engine::Device::ScreenWidth()) / float(Engine::Device::ScreenHeight());
    }

    int width;
    int height;
};

} // namespace Quillon::UI::Core
