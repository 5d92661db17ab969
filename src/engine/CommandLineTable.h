#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One option of a command line. `apply` stores the value in the parsed result and returns an error message, empty
// when the value is good. A program's options are a table of these: adding an option is one entry.
template <class Target>
struct CommandOption {
    const char* name;
    const char* alias;     // a second spelling, as -h for --help; nullptr when there is none
    const char* valueName; // nullptr for a flag
    const char* help;      // lines for the help, continuation lines after '\n'; nullptr: not shown
    std::function<std::string(Target&, const std::string&)> apply;
};

// The `apply` of a flag that sets a field, and of an option whose value is kept as given.
template <class Target>
std::function<std::string(Target&, const std::string&)> SetsFlag(bool Target::*field)
{
    return [field](Target& target, const std::string&) {
        target.*field = true;
        return std::string();
    };
}

template <class Target, class Field>
std::function<std::string(Target&, const std::string&)> KeepsValue(Field Target::*field)
{
    return [field](Target& target, const std::string& value) {
        target.*field = value;
        return std::string();
    };
}

// How a program words the faults of its command line and how strict it is. The messages are the program's own.
struct CommandLineRules {
    // An option given twice is refused rather than the last one quietly winning.
    bool refuseRepeats = false;
    // An option's value may not be empty or start with "--": a forgotten value would swallow the next option.
    bool valueNotAnOption = false;
    // Whether an argument outside the table is an option (and so unknown) rather than an operand; unset, none is.
    std::function<bool(const std::string& argument)> looksLikeOption;
    std::function<std::string(const std::string& option, const char* valueName)> missingValue;
    std::function<std::string(const std::string& argument)> unknown;
    std::function<std::string(const std::string& option)> repeated;
};

template <class Target>
struct CommandLineTable {
    std::vector<CommandOption<Target>> options;
    // Takes an argument that is no option (a file, a date); returns an error message. Unset: none are taken.
    std::function<std::string(Target&, const std::string&)> operand;
    CommandLineRules rules;
};

struct CommandLineOutcome {
    std::string error;           // the first fault; empty when the command line was good
    std::set<std::string> given; // the options that were given, by name
    bool Given(const std::string& name) const { return given.count(name) > 0; }
};

namespace CommandLineDetail {
// The table's names, for the non-template walk.
struct Entry {
    const char* name;
    const char* alias;
    const char* valueName;
};
// Walks the arguments; `apply` gets each option's index in the table (or none for an operand) and its value.
CommandLineOutcome Walk(const std::vector<Entry>& entries, bool takesOperands, const CommandLineRules& rules,
                        const std::vector<std::string>& arguments,
                        const std::function<std::string(std::optional<std::size_t>, const std::string&)>& apply);
std::string Help(const std::vector<std::pair<std::string, std::string>>& rows, std::size_t column);
} // namespace CommandLineDetail

// Reads the arguments (the program's name not among them) into `target`; stops at the first fault.
template <class Target>
CommandLineOutcome ParseCommandLine(const CommandLineTable<Target>& table, const std::vector<std::string>& arguments,
                                    Target& target)
{
    std::vector<CommandLineDetail::Entry> entries;
    for (const auto& option : table.options) entries.push_back({option.name, option.alias, option.valueName});
    return CommandLineDetail::Walk(entries, static_cast<bool>(table.operand), table.rules, arguments,
                                   [&](std::optional<std::size_t> index, const std::string& value) {
                                       return index ? table.options[*index].apply(target, value)
                                                    : table.operand(target, value);
                                   });
}

// The options that have help, one a line: "  --name VALUE" padded to `column`, then the help; its further lines
// start at the column.
template <class Target>
std::string OptionHelp(const std::vector<CommandOption<Target>>& options, std::size_t column)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& option : options) {
        if (!option.help) continue;
        std::string head = std::string("  ") + option.name;
        if (option.valueName) head += std::string(" ") + option.valueName;
        rows.emplace_back(head, option.help);
    }
    return CommandLineDetail::Help(rows, column);
}

// A whole number written in decimal from `smallest` to `largest`, the whole text; nullopt otherwise.
std::optional<int> ParseWholeNumber(const std::string& text, int smallest, int largest);

} // namespace Engine
