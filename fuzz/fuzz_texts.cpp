// The localised text files.
#include "FuzzInput.h"

#include "engine/Error.h"
#include "framework/assets/LocalizedTextLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    Quillon::Assets::LocalizedTextLibrary library;
    // DataError is the accepted answer to malformed input; any other exception escapes and stops
    // the fuzzer. Each name that loaded is read back too.
    try {
        library.AddText(Fuzz::Text(data, size), "texts/fuzz.json");
        for (const auto& name : library.Names()) (void)library.Get(name);
    } catch (const Engine::DataError&) {
    }
    return 0;
}
