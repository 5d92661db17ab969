#pragma once
#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "framework/externals/ReturnDetection.h"

#include <string>

namespace Quillon::Externals {

// The game's links to the world outside: the store's page for rating, the maker's social-media page, the web site
// and the privacy policy. Rating and the social-media visit report the player's return through a callback, on the
// first resume (the window regaining the focus) after the page was opened. One live instance, which outlives
// scene loads with the runtime settings it sits next to.
class External : public Engine::Component {
public:
    static External* Instance;

    std::string storeUrl;
    // The social network's application, asked for first; its page when installed, else the web page.
    std::string socialMediaAppId;
    std::string socialMediaAppUrl;
    std::string socialMediaUrl;
    std::string websiteUrl;
    std::string privacyPolicyUrl;

    // Takes the members present (named as the fields). An address "file:RELATIVE" names a page among the game's
    // resources and becomes a file address. A member of the wrong type is a DataError naming the source.
    void Configure(const Engine::Json& settings, const std::string& source);

    void OpenWebsite() const;
    void OpenPrivacyPolicy() const;
    // Opens the store's page; the callback comes when the player returns.
    void Rate(Data::Events::Callback successCallback);
    void OpenSocialMedia(Data::Events::Callback successCallback);
    // Paused: the window lost the focus; resumed: it has it again.
    void OnApplicationPause(bool paused);

    bool HasStorePage() const { return !storeUrl.empty(); }
    bool HasSocialMediaPage() const { return !socialMediaUrl.empty() || !socialMediaAppUrl.empty(); }
    const ReturnDetection& RateGame() const { return rateGame; }
    const ReturnDetection& SocialMedia() const { return socialMedia; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ReturnDetection rateGame;
    ReturnDetection socialMedia;
};

// The resources' folder of the pages the game may open as files.
inline constexpr const char* PAGES_FOLDER = "pages";

// "file:RELATIVE" as a file address of that resource (percent-encoded) when it lies inside the pages folder;
// empty for any other file address (outside that folder, or absolute); any other address unchanged.
std::string ResolveResourceAddress(const std::string& address);

} // namespace Quillon::Externals
