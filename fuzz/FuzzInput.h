#pragma once
// Shared by every harness: the libFuzzer entry point, and in the normal build a replay main that feeds it each
// file of the corpus folders named on its command line.
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {
inline std::string Text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}
// Runs the harness once per process so that logging from the game does not flood the fuzzer's output.
void QuietLog();
} // namespace Fuzz
