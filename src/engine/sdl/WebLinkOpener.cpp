/*
 * Turns an address into one the browser can open, or refuses it. Launch runs the address and the
 * data root through PageAddress and opens a new tab only when the result is not empty.
 */
#include "engine/sdl/WebLinkOpener.h"

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::Sdl {

std::string WebLinkOpener::PageAddress(const std::string& address, const std::string& dataRoot)
{
    if (address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0) return address;
    // file:///game/pages/about.html -> pages/about.html, relative to the page.
    const std::string prefix = "file://" + dataRoot + "/";
    // The size test turns away the bare data folder, which leaves nothing after the prefix.
    if (address.rfind(prefix, 0) == 0 && address.size() > prefix.size()) {
        const std::string rest = address.substr(prefix.size());
        if (rest.find("..") == std::string::npos && rest.rfind("pages/", 0) == 0) return rest;
    }
    return {};
}

bool WebLinkOpener::Launch(const std::string& address)
{
    const std::string target = PageAddress(address, dataRoot_);
    if (target.empty()) {
        Log::Warning("External - the browser build opens no such address: " + address);
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A new tab that cannot reach back into the game's page.
    return EM_ASM_INT({
        var w = window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer');
        return 1;
    }, target.c_str()) != 0;
#else
    return false;
#endif
}

} // namespace Engine::Sdl
