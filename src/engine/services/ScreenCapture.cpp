/*
 * Keeps one replaceable capture pointer and, while it is null, hands out a fallback that reports
 * failure before CaptureNextFrame returns.
 */
#include "engine/services/ScreenCapture.h"

namespace Engine::Services {

namespace {

class NoWindow : public ScreenCapture {
public:
    void CaptureNextFrame(const std::string&, Done done) override
    {
        // Calling an empty std::function throws, so a request without a callback is dropped
        // quietly.
        if (done) done("there is no window to capture");
    }
};

ScreenCapture*& Installed()
{
    static ScreenCapture* capture = nullptr;
    return capture;
}

} // namespace

ScreenCapture& ScreenCapture::Current()
{
    static NoWindow none;
    ScreenCapture* capture = Installed();
    return capture ? *capture : none;
}

void ScreenCapture::Install(ScreenCapture* capture) { Installed() = capture; }

} // namespace Engine::Services
