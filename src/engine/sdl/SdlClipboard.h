#pragma once
#include "engine/services/Clipboard.h"

namespace Engine::Sdl {

// The window system's clipboard through SDL; needs SDL's video part started (a window open).
class SdlClipboard : public Services::Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() const override;
};

// Installs the SDL clipboard for the life of this object.
class ScopedSdlClipboard {
public:
    ScopedSdlClipboard() { Services::Clipboard::Install(&clipboard_); }
    ~ScopedSdlClipboard() { Services::Clipboard::Install(nullptr); }
    ScopedSdlClipboard(const ScopedSdlClipboard&) = delete;
    ScopedSdlClipboard& operator=(const ScopedSdlClipboard&) = delete;

private:
    SdlClipboard clipboard_;
};

} // namespace Engine::Sdl
