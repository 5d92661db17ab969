/*
 * Holds the application's settings and copies them into Engine::RuntimeSettings. Configure reads
 * them from JSON into the fields, and Awake makes the first component the shared Instance. Only
 * that instance applies its fields: in Awake, and again after each later Configure.
 */
#include "framework/settings/AppSettings.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/RuntimeSettings.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/services/LinkOpener.h"
#include "framework/externals/External.h"

namespace Quillon::Settings {

AppSettings* AppSettings::Instance = nullptr;
bool AppSettings::created = false;

namespace {
// An absent member leaves the field alone. A member that is present but null is not absent: the
// conversion throws and becomes a DataError.
template <typename T> void Take(const Engine::Json& json, const char* member, T& field, const std::string& source)
{
    auto it = json.find(member);
    if (it == json.end()) return;
    try {
        field = it->get<T>();
    } catch (const Engine::Json::exception&) {
        throw Engine::DataError(source + ": \"" + member + "\" has the wrong type");
    }
}
} // namespace

void AppSettings::Configure(const Engine::Json& settings, const std::string& source)
{
    if (!settings.is_object()) throw Engine::DataError(source + ": settings must be a JSON object");
    // A frame rate or frame step of zero or less would stop or reverse time.
    const Engine::ConfigReader checked(settings, source);
    // The current value doubles as the fallback, so a later object holding only "fps": 30 changes
    // nothing else here. Unlike fps, the two rest rates accept 0.
    fps = checked.IntOr("fps", fps, 1, 1000);
    maxDeltaTime = checked.Has("maxDeltaTime") ? checked.Positive("maxDeltaTime", 10.0f) : maxDeltaTime;
    restFps = checked.IntOr("restFps", restFps, 0, 1000);
    restAnimationFps = checked.IntOr("restAnimationFps", restAnimationFps, 0, 1000);
    restAfter = checked.Has("restAfter") ? checked.Positive("restAfter", 3600.0f) : restAfter;
    Take(settings, "multiTouch", multiTouch, source);
    Take(settings, "keepScreenAwake", keepScreenAwake, source);
    Take(settings, "androidId", androidId, source);
    Take(settings, "iosId", iosId, source);
    Take(settings, "websiteUrl", websiteUrl, source);
    Take(settings, "privacyPolicyUrl", privacyPolicyUrl, source);
    // Both addresses are resolved on every call, so one kept from an earlier call passes through
    // the resolver again.
    websiteUrl = Externals::ResolveResourceAddress(websiteUrl);
    privacyPolicyUrl = Externals::ResolveResourceAddress(privacyPolicyUrl);
    // Before Awake the values are only stored, and Awake applies them. A DataError above skips
    // this step, leaving the runtime settings as they were.
    if (Instance == this) Apply();
}

void AppSettings::Awake()
{
    // A duplicate returns before Apply, so its values never reach the runtime settings.
    if (Instance && Instance != this) {
        GetScene().Destroy(&GetSceneObject());
        return;
    }
    Instance = this;
    // The settings and the links next to them stay for the whole run, whichever scene is loaded.
    if (!GetSceneObject().Parent()) GetSceneObject().KeepOnSceneLoad();
    Apply();
}

void AppSettings::OpenWebsite() const
{
    if (!websiteUrl.empty()) Engine::Services::LinkOpener::Current().Open(websiteUrl);
}

void AppSettings::OpenPrivacyPolicy() const
{
    if (!privacyPolicyUrl.empty()) Engine::Services::LinkOpener::Current().Open(privacyPolicyUrl);
}

void AppSettings::Rating(Data::Events::Callback callback)
{
    // With no External instance nothing happens, and the callback is not run.
    if (auto* external = Externals::External::Instance) external->Rate(std::move(callback));
}

void AppSettings::OnDestroy()
{
    // A duplicate is destroyed too, and must not clear the pointer to the first instance.
    if (Instance == this) Instance = nullptr;
}

void AppSettings::Apply() const
{
    // In this order: frame rate, frame-time cap, rest pacing, multi-touch, screen sleep.
    auto& runtime = Engine::RuntimeSettings::Current();
    runtime.targetFrameRate = fps;
    runtime.maximumDeltaTime = maxDeltaTime;
    runtime.restFrameRate = restFps;
    runtime.restAnimationFrameRate = restAnimationFps;
    runtime.restAfter = restAfter;
    runtime.multiTouch = multiTouch;
    runtime.keepScreenAwake = keepScreenAwake;
}

} // namespace Quillon::Settings
