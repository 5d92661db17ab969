/*
 * Silences the game's log for the whole process by installing a sink that drops each message;
 * later calls change nothing.
 */
#include "FuzzInput.h"

#include "engine/Log.h"

namespace Fuzz {
void QuietLog()
{
    static const bool once = [] {
        Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
        return true;
    }();
    (void)once;
}
} // namespace Fuzz
