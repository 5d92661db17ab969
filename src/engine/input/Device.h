#pragma once
#include <glm/glm.hpp>

#include <string>

namespace Engine {

enum class RuntimePlatform { LINUX, WINDOWS, MACOS, ANDROID, IOS };

// What the game may ask about the machine it runs on. The desktop back end sets the screen size whenever the
// window changes; headless runs keep the defaults (or what a test sets).
class Device {
public:
    static constexpr int DEFAULT_SCREEN_WIDTH = 1080;
    static constexpr int DEFAULT_SCREEN_HEIGHT = 1920;

    static int ScreenWidth() { return State().width; }
    static int ScreenHeight() { return State().height; }
    static glm::vec2 ScreenSize() { return {float(State().width), float(State().height)}; }
    static void SetScreenSize(int width, int height)
    {
        State().width = width;
        State().height = height;
    }

    static RuntimePlatform Platform() { return State().platform; }
    static void SetPlatform(RuntimePlatform platform) { State().platform = platform; }

    // The system's language as an ISO 639-1 code ("en", "pt", ...); empty when unknown.
    static const std::string& Language() { return State().language; }
    static void SetLanguage(std::string language) { State().language = std::move(language); }

    // Back to the defaults (for tests).
    static void Reset() { State() = Values{}; }

private:
    struct Values {
        int width = DEFAULT_SCREEN_WIDTH;
        int height = DEFAULT_SCREEN_HEIGHT;
        RuntimePlatform platform = RuntimePlatform::LINUX;
        std::string language;
    };
    static Values& State()
    {
        static Values values;
        return values;
    }
};

} // namespace Engine
