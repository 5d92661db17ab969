#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Assets {

// One argument of a composite format, held as its text form (integers in plain decimal).
class TextArgument {
public:
    TextArgument(std::string text) : text_(std::move(text)) {}
    TextArgument(const char* text) : text_(text) {}
    TextArgument(std::string_view text) : text_(text) {}
    TextArgument(int value) : text_(std::to_string(value)) {}
    TextArgument(long value) : text_(std::to_string(value)) {}
    TextArgument(long long value) : text_(std::to_string(value)) {}
    TextArgument(unsigned value) : text_(std::to_string(value)) {}
    TextArgument(unsigned long value) : text_(std::to_string(value)) {}
    TextArgument(unsigned long long value) : text_(std::to_string(value)) {}
    TextArgument(double value);
    TextArgument(float value) : TextArgument(static_cast<double>(value)) {}

    const std::string& Text() const { return text_; }
    friend bool operator==(const TextArgument&, const TextArgument&) = default;

private:
    std::string text_;
};

// Composite formatting: "{n}" is replaced by argument n, "{{" and "}}" stand for literal braces. An alignment
// ("{0,5}", "{0,-5}": padded to that many characters, right or left) is honoured; a format string after a colon
// is not supported. A placeholder without an argument or an unpaired brace is a configuration fault of the text.
std::string CompositeFormat(std::string_view format, std::span<const TextArgument> args);
std::string CompositeFormat(std::string_view format, std::span<const std::string> args);

} // namespace Quillon::Assets
