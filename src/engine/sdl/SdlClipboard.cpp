/*
 * Passes text between the program and the window system's clipboard, logging a failed write and
 * returning no value when there is no text to read.
 */
#include "engine/sdl/SdlClipboard.h"

#include "engine/Log.h"

#include <SDL.h>

namespace Engine::Sdl {

bool SdlClipboard::SetText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("cannot put the text on the clipboard: ") + SDL_GetError());
    return false;
}

std::optional<std::string> SdlClipboard::GetText() const
{
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // Copied first, because SDL's buffer must be given back with SDL_free.
    std::string result = text;
    SDL_free(text);
    if (result.empty()) return std::nullopt;
    return result;
}

} // namespace Engine::Sdl
