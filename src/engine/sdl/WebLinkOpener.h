#pragma once
#include "engine/services/LinkOpener.h"

#include <string>

namespace Engine::Sdl {

// The browser build's opener: http and https addresses open in a new tab; the game's own pages (file addresses
// under its data folder) open from beside the page, where the build puts them. Anything else is refused.
class WebLinkOpener : public Engine::Services::LinkOpener {
public:
    // The folder the game's data is read from in the page's file system ("/game").
    explicit WebLinkOpener(std::string dataRoot) : dataRoot_(std::move(dataRoot)) {}

    // The address the page opens for a checked one; empty when it is refused.
    static std::string PageAddress(const std::string& address, const std::string& dataRoot);

protected:
    bool Launch(const std::string& address) override;

private:
    std::string dataRoot_;
};

} // namespace Engine::Sdl
