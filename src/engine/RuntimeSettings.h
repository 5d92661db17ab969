#pragma once

namespace Engine {

// Application-wide runtime settings that the game hands to the platform once at start-up. The desktop back end
// reads Current() every frame and applies what has changed; headless runs ignore them.
struct RuntimeSettings {
    // Frames per second the loop aims for; 0 or less: as fast as the display's refresh (vsync) allows.
    int targetFrameRate = 60;
    // Largest delta time a frame reports, in seconds, so that a stall does not jump the game ahead.
    float maximumDeltaTime = 1.0f / 3.0f;
    // At rest (no input and nothing busy for restAfter seconds) a picture that changes only by idle motion is
    // shown this many times a second; 0: at the full rate. Input brings the full rate back at once.
    int restFrameRate = 0;
    float restAfter = 2.0f;
    // At rest, the rate for an interface animation and for motion the player follows (a guidance hand): high
    // enough that it cannot be told from the full rate; 0: the full rate.
    int restAnimationFrameRate = 0;
    bool multiTouch = true;
    // True: the screen never dims while the game runs; false: the system's own sleep setting applies.
    bool keepScreenAwake = true;

    static RuntimeSettings& Current()
    {
        static RuntimeSettings settings;
        return settings;
    }
};

} // namespace Engine
