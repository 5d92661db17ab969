#include "engine/services/LinkOpener.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace Engine::Services {

namespace {

LinkOpener*& Installed()
{
    static LinkOpener* opener = nullptr;
    return opener;
}

// Only the text is lowered, so the prefix must be given in lower case. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool IsOpenableAddress(const std::string& address)
{
    const bool web = StartsWithNoCase(address, "https://") || StartsWithNoCase(address, "http://");
    const bool file = StartsWithNoCase(address, "file:///");
    if (!web && !file) return false;
    const std::size_t rest = address.find("//") + 2;
    if (rest >= address.size()) return false;
    // Printable ASCII only (anything else arrives percent-encoded), and none of the characters that mean
    // something to a shell or a launcher's command line. "&" joins a query's parts: the address is handed to the
    // opener as one argument with no shell in between, and the opener quotes what it passes on.
    static const char* const REFUSED = " \"'`\\$;|<>(){}[]^*!\t\r\n";
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && std::strchr(REFUSED, c) == nullptr;
    });
}

bool LinkOpener::Open(const std::string& address)
{
    if (!IsOpenableAddress(address)) {
        Log::Warning("External - refused to open the address: " + address);
        return false;
    }
    Log::Info("External - opening " + address);
    return Launch(address);
}

LinkOpener& LinkOpener::Current()
{
    static NullLinkOpener none;
    LinkOpener* opener = Installed();
    return opener ? *opener : none;
}

void LinkOpener::Install(LinkOpener* opener) { Installed() = opener; }

} // namespace Engine::Services
