/*
 * Turns configured addresses into links the player can open. Configure sends each setting through
 * Take, which resolves "file:" addresses with ResolveResourceAddress and refuses those that come
 * back empty, so the opening methods use the fields as they stand. Rate and OpenSocialMedia first
 * arm a ReturnDetection, and OnApplicationPause later passes focus changes to both detections,
 * which run the waiting callback.
 */
#include "framework/externals/External.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/services/LinkOpener.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace Quillon::Externals {

External* External::Instance = nullptr;

namespace {

void Take(const Engine::Json& json, const char* member, std::string& field, const std::string& source)
{
    auto it = json.find(member);
    // An absent member keeps the field's current value, so settings may be partial.
    if (it == json.end()) return;
    if (!it->is_string()) throw Engine::DataError(source + ": \"" + member + "\" must be a string");
    const std::string& given = it->get<std::string>();
    field = ResolveResourceAddress(given);
    // A file address would otherwise reach any file on the machine through the desktop's opener (a launcher
    // included): only the shipped pages may be opened that way.
    if (given.rfind("file:", 0) == 0 && field.empty())
        throw Engine::DataError(source + ": \"" + member + "\" must be a web address or a page of the shipped " +
                                PAGES_FOLDER + " folder (file:" + PAGES_FOLDER + "/NAME.html), not \"" + given + "\"");
}

void OpenIfSet(const std::string& address)
{
    // An address left unconfigured makes the opening a silent no-op.
    if (!address.empty()) Engine::Services::LinkOpener::Current().Open(address);
}

} // namespace

std::string ResolveResourceAddress(const std::string& address)
{
    if (address.rfind("file:", 0) != 0) return address;
    // Joining an absolute path to the root would discard the root, so these are refused first.
    if (address.rfind("file:/", 0) == 0) return {};
    std::error_code ec;
    // Links resolved, so that neither ".." nor a link inside the folder leads out of it.
    const std::filesystem::path pages =
        std::filesystem::weakly_canonical(std::filesystem::absolute(Engine::Resources::Root() / PAGES_FOLDER, ec), ec);
    const std::filesystem::path full = std::filesystem::weakly_canonical(
        std::filesystem::absolute(Engine::Resources::Root() / address.substr(5), ec), ec);
    if (ec || full.empty()) return {};
    // Compares whole path components: with pages at /r/pages, /r/pages/a.html passes but
    // /r/pages2/a.html stops at "pages". The folder itself is refused too, as nothing follows the
    // prefix.
    const auto [end, inside] = std::mismatch(pages.begin(), pages.end(), full.begin(), full.end());
    if (end != pages.end() || inside == full.end()) return {};
    std::string out = "file://";
    // Encodes byte by byte, so a space becomes %20 and a UTF-8 letter several escapes. The
    // unsigned type keeps isalnum defined and each escape at two digits, which with the percent
    // sign and terminator fill the buffer exactly.
    for (unsigned char c : full.generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

void External::Configure(const Engine::Json& settings, const std::string& source)
{
    if (!settings.is_object()) throw Engine::DataError(source + ": settings must be a JSON object");
    Take(settings, "storeUrl", storeUrl, source);
    Take(settings, "socialMediaAppId", socialMediaAppId, source);
    Take(settings, "socialMediaAppUrl", socialMediaAppUrl, source);
    Take(settings, "socialMediaUrl", socialMediaUrl, source);
    Take(settings, "websiteUrl", websiteUrl, source);
    Take(settings, "privacyPolicyUrl", privacyPolicyUrl, source);
}

void External::Awake()
{
    // The first live instance keeps the slot; a later one leaves it alone.
    if (Instance && Instance != this) return;
    Instance = this;
}

void External::OnDestroy()
{
    // A duplicate's destruction must not clear the slot of the instance in use.
    if (Instance == this) Instance = nullptr;
}

void External::OpenWebsite() const { OpenIfSet(websiteUrl); }

void External::OpenPrivacyPolicy() const { OpenIfSet(privacyPolicyUrl); }

void External::Rate(Data::Events::Callback successCallback)
{
    // Armed before the page opens, so the resume that follows finds the callback waiting.
    rateGame.Opened(std::move(successCallback));
    OpenIfSet(storeUrl);
}

void External::OpenSocialMedia(Data::Events::Callback successCallback)
{
    socialMedia.Opened(std::move(successCallback));
    const auto& opener = Engine::Services::LinkOpener::Current();
    // The application is chosen only with an address, an id and an installed copy; lacking one of
    // them, the web page is used.
    const bool app = !socialMediaAppUrl.empty() && !socialMediaAppId.empty() && opener.IsAppInstalled(socialMediaAppId);
    OpenIfSet(app ? socialMediaAppUrl : socialMediaUrl);
}

void External::OnApplicationPause(bool paused)
{
    // Both are told each time; one that is not waiting for a return ignores it.
    rateGame.OnApplicationPause(paused);
    socialMedia.OnApplicationPause(paused);
}

} // namespace Quillon::Externals
