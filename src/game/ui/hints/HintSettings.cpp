/*
 * Reads the hint settings from a JSON text and checks each value before it is stored. A member
 * that is missing, of the wrong type or out of range throws a DataError naming the source and the
 * member, so the caller gets complete settings or none.
 */
#include "game/ui/hints/HintSettings.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"

#include <charconv>

namespace Game::UI::Hints {

namespace {

std::int32_t ReadInt(const Engine::Json& json, const char* member, long long min, const std::string& source)
{
    const auto found = json.find(member);
    // The range is checked on the wide type, before narrowing to 32 bits: 3000000000 is refused,
    // not wrapped.
    if (found == json.end() || !found->is_number_integer() || found->get<long long>() < min ||
        found->get<long long>() > 1000000)
        throw Engine::DataError(source + ": \"" + member + "\" must be a whole number from " + std::to_string(min));
    return found->get<std::int32_t>();
}

bool ParsePositive(const std::string& text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so "4x" would pass as 4 without the
    // check on end.
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

} // namespace

HintSettings HintSettings::FromText(const std::string& text, const std::string& source)
{
    const Engine::Json json = Engine::ConfigReader::ParseObject(text, source);
    HintSettings s;
    s.restartsBeforeFirstAttentionArrow = ReadInt(json, "restartsBeforeFirstAttentionArrow", 0, source);
    // -1 is allowed because HintPanel takes it as an arrow at every restart count from the first
    // one on.
    s.attentionArrowFrequency = ReadInt(json, "attentionArrowFrequency", -1, source);
    const auto level = json.find("hintTutorialLevel");
    int pack = 0, number = 0;
    const std::string name = level != json.end() && level->is_string() ? level->get<std::string>() : "";
    // Split at the first dash: "1-4" gives pack 1 and level 4, while "1-4-2" leaves "4-2" as the
    // number and is refused.
    const auto dash = name.find('-');
    if (dash == std::string::npos || !ParsePositive(name.substr(0, dash), pack) || !ParsePositive(name.substr(dash + 1), number))
        throw Engine::DataError(source + ": \"hintTutorialLevel\" must name a level as \"P-L\", like \"1-4\"");
    s.hintTutorialLevel = Quillon::Levels::Core::LevelId(pack, number);
    const auto seconds = json.find("notEnoughCoinsSeconds");
    if (seconds == json.end() || !seconds->is_number() || !(seconds->get<float>() > 0.0f))
        throw Engine::DataError(source + ": \"notEnoughCoinsSeconds\" must be a positive number");
    s.notEnoughCoinsSeconds = seconds->get<float>();
    return s;
}

HintSettings HintSettings::Load() { return FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE); }

} // namespace Game::UI::Hints
