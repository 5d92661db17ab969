#include "engine/sdl/SdlTextLayout.h"

#include "engine/sdl/TextRasterizer.h"

#include <cmath>

namespace Engine::Sdl {
namespace {
// Glyphs are measured at whole pixel sizes; a fractional size scales the nearest one.
int PixelSize(float fontSize) { return std::max(1, int(std::lround(fontSize))); }
} // namespace

float SdlTextLayout::MeasureWidth(std::string_view utf8, const std::string& font, float fontSize)
{
    if (fontSize <= 0.0f || utf8.empty()) return 0.0f;
    int size = PixelSize(fontSize);
    return float(rasterizer_.Width(utf8, font, size)) * fontSize / float(size);
}

float SdlTextLayout::LineHeight(const std::string& font, float fontSize)
{
    if (fontSize <= 0.0f) return 0.0f;
    int size = PixelSize(fontSize);
    return float(rasterizer_.LineHeight(font, size)) * fontSize / float(size);
}

} // namespace Engine::Sdl
