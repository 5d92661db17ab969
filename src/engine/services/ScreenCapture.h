#pragma once
#include <functional>
#include <string>

namespace Engine::Services {

// Writes the window's picture as a PNG once the frame in progress has been drawn. The desktop back end captures;
// without a window (headless runs, tests) the request is answered at once with why nothing was written.
class ScreenCapture {
public:
    // Told once the file is written (empty text) or could not be (the reason).
    using Done = std::function<void(const std::string& error)>;

    virtual ~ScreenCapture() = default;
    virtual void CaptureNextFrame(const std::string& path, Done done) = 0;

    // The capture in use; the windowless one unless another was installed.
    static ScreenCapture& Current();
    static void Install(ScreenCapture* capture);
};

} // namespace Engine::Services
