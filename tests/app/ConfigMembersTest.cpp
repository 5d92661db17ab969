#include "../game/levels/play/LevelHarness.h"
#include "engine/Error.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Replaces the first `from` in a shipped file of the harness's resource folder by `to`.
void Edit(const std::string& file, const std::string& from, const std::string& to)
{
    const auto path = Engine::Resources::Root() / file;
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string json = text.str();
    const auto at = json.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    json.replace(at, from.size(), to);
    std::ofstream(path) << json;
}

// The start's message, or "" when the scene was built.
std::string StartFailure(PlayTests::LevelHarness& h)
{
    try {
        h.Start();
    } catch (const Engine::DataError& e) {
        return e.what();
    }
    return "";
}

} // namespace

// Every file under data/config, a screen layout or a tuning file, is checked when the game starts: a member nothing
// reads stops the start naming the file and the member, whichever part of the game reads the file and when.
TEST(ConfigMembers, AnUnknownMemberInAnyConfigFileStopsTheStart)
{
    const std::filesystem::path shipped = std::filesystem::path(MEADOWSTEP_TEST_DATA) / "config";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string file = "config/" + std::filesystem::relative(entry.path(), shipped).generic_string();
        SCOPED_TRACE(file);
        PlayTests::LevelHarness h;
        // The first object of the file: its root, or the first entry of a file that is a list.
        Edit(file, "{", "{ \"unknownMember\": 1,");
        std::ifstream in(entry.path());
        const bool list = (in >> std::ws).peek() == '[';
        const std::string member = list ? "[0].unknownMember" : "unknownMember";
        const std::string failure = StartFailure(h);
        EXPECT_EQ(failure.rfind(file + ": ", 0), 0u) << failure;
        EXPECT_NE(failure.find("\"" + member + "\""), std::string::npos) << failure;
    }
    EXPECT_GT(files, 20);
}

// Deep in a file, a misspelt member and a real member put in another object than the one it belongs to are refused
// where they stand, in files that several readers share.
TEST(ConfigMembers, AMisspeltOrMisplacedMemberIsRefusedWhereItStands)
{
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"config/hints.json", "\"countDuration\"", "\"countDuraton\"",
         "config/hints.json: member \"coinDisplay.countDuraton\" is unknown"},
        {"config/hints.json", "\"hintTutorialLevel\": \"1-16\",", "\"hintTutorialLevel\": \"1-16\", \"inDuration\": 0.3,",
         "config/hints.json: member \"inDuration\" is unknown"},
        {"config/results.json", "\"showAfterLevels\"", "\"showAfterLevel\"",
         "config/results.json: member \"showAfterLevel\" is unknown"},
        {"config/themes.json", "\"style\": \"hedge\"", "\"stlye\": \"hedge\"",
         "config/themes.json: member \"themes[1].wall.stlye\" is unknown"},
        {"config/art.json", "\"BEETLE\": {", "\"BEETLE\": { \"wing\": [1, 1, 1],",
         "config/art.json: member \"creatures.BEETLE.wing\" is unknown"},
        {"config/art.json", "\"emissionRate\"", "\"emisionRate\"", "config/art.json: member \"effects."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        PlayTests::LevelHarness h;
        Edit(c.file, c.from, c.to);
        const std::string failure = StartFailure(h);
        EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
    }
}
