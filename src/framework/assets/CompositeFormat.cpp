/*
 * Turns numbers into short text and fills the numbered placeholders of a template. Both
 * CompositeFormat overloads hand Format a lookup by index, so one parser serves plain strings and
 * TextArguments alike. Format walks the template once from left to right, copying ordinary bytes
 * and appending an argument's text for each placeholder. Inserted text is not scanned again, so
 * braces inside an argument come out as they are. A malformed template ends in Engine::Fail.
 */
#include "framework/assets/CompositeFormat.h"

#include "engine/Error.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace Quillon::Assets {

TextArgument::TextArgument(double value)
{
    // Shortest text that reads back as the same number: 0.5, 2, 1e+20.
    char buffer[64];
#if defined(__EMSCRIPTEN__)
    // The browser build's standard library has no floating-point to_chars: the fewest digits that read back.
    for (int digits = 1; digits <= 17; ++digits) {
        // Seventeen significant digits identify any finite double, so the loop ends with a text
        // that reads back: 0.5 stops at one digit, 0.25 at two.
        std::snprintf(buffer, sizeof(buffer), "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    text_ = buffer;
#else
    // to_chars writes no terminating zero, so the text must be cut at result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    text_.assign(buffer, result.ptr);
#endif
}

namespace {

// Counts code points, not bytes, so padding lines up for every language.
std::size_t Utf8Length(std::string_view text)
{
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: "é" takes two bytes and counts
    // once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

template <typename Text>
std::string Format(std::string_view format, std::size_t count, const Text& textOf)
{
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // A placeholder's own closing brace is consumed further down, so one met here must be half
        // of a "}}" pair.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Engine::Fail("Input string was not in a correct format: ", format);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) Engine::Fail("Input string was not in a correct format: ", format);
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view indexText = item;
        std::string_view alignmentText;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            indexText = item.substr(0, comma);
            alignmentText = item.substr(comma + 1);
        }
        if (indexText.find(':') != std::string_view::npos || alignmentText.find(':') != std::string_view::npos)
            Engine::Fail("Format strings in placeholders are not supported: ", format);
        std::size_t index = 0;
        // from_chars skips no spaces and the index is unsigned, so "{ 0}" and "{-1}" fail; the end
        // pointer check rejects leftovers as in "{0x}".
        auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        if (indexText.empty() || parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size())
            Engine::Fail("Input string was not in a correct format: ", format);
        if (index >= count) Engine::Fail("Index (zero based) must be less than the size of the argument list: ", format);
        const std::string& text = textOf(index);
        int alignment = 0;
        // "{0,}" counts as no alignment. Only leading spaces are dropped: "{0, 5}" works, "{0,5 }"
        // fails.
        if (!alignmentText.empty()) {
            while (!alignmentText.empty() && alignmentText.front() == ' ') alignmentText.remove_prefix(1);
            auto a = std::from_chars(alignmentText.data(), alignmentText.data() + alignmentText.size(), alignment);
            if (a.ec != std::errc() || a.ptr != alignmentText.data() + alignmentText.size())
                Engine::Fail("Input string was not in a correct format: ", format);
        }
        // The width is a minimum, so longer text is not cut. With "ab", "{0,5}" puts three spaces
        // before it and "{0,-5}" three after.
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        std::size_t length = Utf8Length(text);
        std::string padding = length < width ? std::string(width - length, ' ') : std::string();
        if (alignment > 0) out += padding;
        out += text;
        if (alignment < 0) out += padding;
        i = close + 1;
    }
    return out;
}

} // namespace

std::string CompositeFormat(std::string_view format, std::span<const TextArgument> args)
{
    // The spelled-out return type keeps the lambda from copying the string.
    return Format(format, args.size(), [&](std::size_t i) -> const std::string& { return args[i].Text(); });
}

std::string CompositeFormat(std::string_view format, std::span<const std::string> args)
{
    return Format(format, args.size(), [&](std::size_t i) -> const std::string& { return args[i]; });
}

} // namespace Quillon::Assets
