/*
 * Opens the text rasteriser and installs a layout built on it as the current one; the destructor
 * uninstalls it only if it was installed.
 */
#include "app/HeadlessText.h"

#include "engine/Log.h"

#include <string>

namespace App {

HeadlessText::HeadlessText()
{
    std::string why;
    if (!rasterizer_.Open(&why)) {
        Engine::Log::Warning("Display - " + why + "; texts are measured without shaping");
        return;
    }
    layout_ = std::make_shared<Engine::Sdl::SdlTextLayout>(rasterizer_);
    Engine::UI::TextLayout::SetCurrent(layout_);
}

HeadlessText::~HeadlessText()
{
    if (layout_) Engine::UI::TextLayout::SetCurrent(nullptr);
}

} // namespace App
