/*
 * Matches arguments against a table of entries and passes each to a callback, by table index for
 * an option and with no index for an operand. The walk goes from left to right and stops at the
 * first error, so whatever was applied before it stays applied. The wording of errors comes from
 * the caller's rules, and help layout and number parsing stand beside the walk as separate
 * helpers.
 */
#include "engine/CommandLineTable.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace CommandLineDetail {

CommandLineOutcome Walk(const std::vector<Entry>& entries, bool takesOperands, const CommandLineRules& rules,
                        const std::vector<std::string>& arguments,
                        const std::function<std::string(std::optional<std::size_t>, const std::string&)>& apply)
{
    CommandLineOutcome outcome;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::optional<std::size_t> index;
        for (std::size_t e = 0; e < entries.size() && !index; ++e)
            if (argument == entries[e].name || (entries[e].alias && argument == entries[e].alias)) index = e;
        if (!index) {
            // Without operands every unmatched argument is an unknown option; with them, only one
            // that looksLikeOption recognises.
            const bool option = !takesOperands || (rules.looksLikeOption && rules.looksLikeOption(argument));
            outcome.error = option ? rules.unknown(argument) : apply(std::nullopt, argument);
            if (!outcome.error.empty()) return outcome;
            continue;
        }
        const Entry& entry = entries[*index];
        // Recorded under the main name, so an option and its alias count as a repeat of each
        // other.
        if (!outcome.given.insert(entry.name).second && rules.refuseRepeats) {
            outcome.error = rules.repeated(entry.name);
            return outcome;
        }
        std::string value;
        if (entry.valueName) {
            const bool missing = i + 1 >= arguments.size() ||
                                 (rules.valueNotAnOption &&
                                  (arguments[i + 1].empty() || arguments[i + 1].rfind("--", 0) == 0));
            if (missing) {
                outcome.error = rules.missingValue(entry.name, entry.valueName);
                return outcome;
            }
            // Advancing i consumes the value, which is therefore never matched as an option
            // itself.
            value = arguments[++i];
        }
        outcome.error = apply(index, value);
        if (!outcome.error.empty()) return outcome;
    }
    return outcome;
}

std::string Help(const std::vector<std::pair<std::string, std::string>>& rows, std::size_t column)
{
    std::string text;
    for (const auto& [name, help] : rows) {
        std::string head = name;
        // Keeps at least two blanks after a long name: with column 20, a name of 25 characters
        // takes 27.
        head.resize(std::max(column, head.size() + 2), ' ');
        std::size_t start = 0;
        bool first = true;
        // "<=" gives an empty help text its row as well.
        while (start <= help.size()) {
            std::size_t end = help.find('\n', start);
            if (end == std::string::npos) end = help.size();
            text += (first ? head : std::string(column, ' ')) + help.substr(start, end - start) + "\n";
            first = false;
            start = end + 1;
        }
    }
    return text;
}

} // namespace CommandLineDetail

// Both bounds are inclusive; trailing characters and overflow give nullopt.
std::optional<int> ParseWholeNumber(const std::string& text, int smallest, int largest)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < smallest ||
        value > largest)
        return std::nullopt;
    return value;
}

} // namespace Engine
