#pragma once
#include "engine/sdl/SdlTextLayout.h"
#include "engine/sdl/TextRasterizer.h"

#include <memory>

namespace App {

// While it lives, texts are measured with the rasteriser that draws them in the window (the same fonts, font
// runs and shaping), so that a layout made or checked headless is the layout a player sees. Without the text
// library or a font it leaves the measuring as it was.
class HeadlessText {
public:
    HeadlessText();
    ~HeadlessText();
    HeadlessText(const HeadlessText&) = delete;
    HeadlessText& operator=(const HeadlessText&) = delete;

    bool Measuring() const { return layout_ != nullptr; }

private:
    Engine::Sdl::TextRasterizer rasterizer_;
    std::shared_ptr<Engine::Sdl::SdlTextLayout> layout_;
};

} // namespace App
