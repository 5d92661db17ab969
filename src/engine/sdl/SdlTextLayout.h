#pragma once
#include "engine/ui/TextLayout.h"

namespace Engine::Sdl {

class TextRasterizer;

// Measures interface texts with the same fonts, runs and shaping that draw them.
class SdlTextLayout : public UI::TextLayout {
public:
    // The rasteriser must stay open while this layout is installed.
    explicit SdlTextLayout(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

    float MeasureWidth(std::string_view utf8, const std::string& font, float fontSize) override;
    float LineHeight(const std::string& font, float fontSize) override;

private:
    TextRasterizer& rasterizer_;
};

} // namespace Engine::Sdl
