/*
 * Turns the JSON text of the results settings into a ResultsSettings value. Load fetches the
 * resource text and hands it to FromText, which parses it and passes the members through the two
 * readers here. The first bad member throws a DataError that starts with the source name, so no
 * half-read settings reach the caller.
 */
#include "game/ui/results/ResultsSettings.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"

#include <climits>

namespace Game::UI::Results {

namespace {

// The member must be found before its value is read, and the upper limit of 1000000 keeps the
// narrowing to int exact. A fraction or a quoted number is refused rather than converted.
int ReadInteger(const Engine::Json& json, const char* member, long long lowest, const std::string& source)
{
    const auto found = json.find(member);
    if (found == json.end() || !found->is_number_integer() || found->get<long long>() < lowest ||
        found->get<long long>() > 1000000)
        throw Engine::DataError(source + ": \"" + member + "\" must be a whole number from " + std::to_string(lowest) +
                                " to 1000000");
    return found->get<int>();
}

// "P-L" with both numbers from 1.
Quillon::Levels::Core::LevelId ReadLevel(const Engine::Json& entry, const std::string& source)
{
    const std::string bad = source + ": \"showAfterLevels\" must list levels as \"P-L\", as in \"1-5\"";
    if (!entry.is_string()) throw Engine::DataError(bad);
    const std::string text = entry.get<std::string>();
    const auto dash = text.find('-');
    // Refuses "5", "-5" and "1-", so both halves hold at least one character before they are
    // converted.
    if (dash == std::string::npos || dash == 0 || dash + 1 >= text.size()) throw Engine::DataError(bad);
    auto number = [&](const std::string& part) {
        // At most six digits keeps stoi within int. As the text is split at its first dash,
        // "1-2-3" leaves "2-3" as the second half, which fails the digit test.
        if (part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos) throw Engine::DataError(bad);
        const int n = std::stoi(part);
        if (n < 1) throw Engine::DataError(bad);
        return n;
    };
    return {number(text.substr(0, dash)), number(text.substr(dash + 1))};
}

} // namespace

ResultsSettings ResultsSettings::FromText(const std::string& text, const std::string& source)
{
    const Engine::Json json = Engine::ConfigReader::ParseObject(text, source);
    ResultsSettings settings;
    // The lowest value is -1 because -1 and 0 both have a meaning here, every restart and never.
    settings.restartsBeforeDisplaying = ReadInteger(json, "restartsBeforeDisplaying", -1, source);
    const auto levels = json.find("showAfterLevels");
    if (levels == json.end() || !levels->is_array())
        throw Engine::DataError(source + ": \"showAfterLevels\" must be a list of levels");
    // An empty list is accepted, and duplicates are kept in file order.
    for (const auto& entry : *levels) settings.showAfterLevels.push_back(ReadLevel(entry, source));
    return settings;
}

ResultsSettings ResultsSettings::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

} // namespace Game::UI::Results
