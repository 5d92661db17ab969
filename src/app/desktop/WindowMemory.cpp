/*
 * Carries the window's place from one run to the next through the stored preferences. Restore
 * fills the options before the window opens, and Remember writes back what the open window
 * reports. Both use the same keys and meanings, so a change on one side needs the same change on
 * the other.
 */
#include "app/desktop/WindowMemory.h"

#include "engine/ConfigReader.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

namespace App::Desktop::WindowMemory {

namespace {
constexpr const char* CONFIG = "config/presentation.json";
}

void Restore(Engine::Sdl::WindowOptions& window, const Options& options, const Engine::Preferences& preferences)
{
    if (const auto text = Engine::Resources::LoadText(CONFIG)) {
        const Engine::Json json = Engine::ConfigReader::ParseObject(*text, CONFIG);
        if (auto it = json.find("window"); it != json.end() && it->is_object()) {
            const Engine::ConfigReader config(*it, CONFIG, "window");
            if (config.Has("minimumWidth")) window.minimumWidth = int(config.Positive("minimumWidth", 16384.0f));
            if (config.Has("minimumHeight")) window.minimumHeight = int(config.Positive("minimumHeight", 16384.0f));
        }
    }
    window.iconPath = (Engine::Resources::Root() / "icons" / "meadowstep-128.png").string();
    // A damaged or hand-edited value is simply not used: the window opens as on a first start.
    const int width = preferences.GetInt(WIDTH, 0), height = preferences.GetInt(HEIGHT, 0);
    // Both sides must lie in 1 to 16384 or neither is used: a stored 1280 x 0 leaves the options'
    // own size in place.
    if (options.width <= 0 && width > 0 && height > 0 && width <= 16384 && height <= 16384) {
        window.width = width;
        window.height = height;
        window.fitToDisplays = true;
    }
    // Presence of the keys is tested instead of the values, because zero and negative coordinates
    // are valid positions.
    if (preferences.HasKey(X) && preferences.HasKey(Y)) {
        window.x = preferences.GetInt(X);
        window.y = preferences.GetInt(Y);
        window.hasPosition = true;
        window.fitToDisplays = true;
    }
    window.fullscreen = preferences.GetInt(FULLSCREEN, 0) == 1;
}

void Remember(const Engine::Sdl::Window& window, Engine::Preferences& preferences)
{
    // Returning before the first write keeps the place stored earlier.
    if (!window.IsOpen()) return;
    const Engine::Sdl::WindowPlacement p = window.Placement();
    if (p.width > 0 && p.height > 0) {
        preferences.SetInt(WIDTH, p.width);
        preferences.SetInt(HEIGHT, p.height);
    }
    // Without a reported position the older stored one stays.
    if (p.hasPosition) {
        preferences.SetInt(X, p.x);
        preferences.SetInt(Y, p.y);
    }
    preferences.SetInt(FULLSCREEN, p.fullscreen ? 1 : 0);
    preferences.Save();
}

} // namespace App::Desktop::WindowMemory
