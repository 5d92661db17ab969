#include "../game/levels/play/LevelHarness.h"
#include "engine/Error.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Replaces the first `from` in a shipped layout of the harness's resource folder by `to`.
void Edit(const std::string& screen, const std::string& from, const std::string& to)
{
    const auto path = Engine::Resources::Root() / "config" / "screens" / (screen + ".json");
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string json = text.str();
    const auto at = json.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    json.replace(at, from.size(), to);
    std::ofstream(path) << json;
}

// One change to a shipped layout, and the message the scene's build must stop with.
struct LayoutEdit {
    const char* screen;
    const char* from;
    const char* to;
    std::string message;
};

void ExpectTheBuildToStop(const LayoutEdit& edit)
{
    SCOPED_TRACE(std::string(edit.from) + " -> " + edit.to);
    PlayTests::LevelHarness h;
    Edit(edit.screen, edit.from, edit.to);
    try {
        h.Start();
        ADD_FAILURE() << "the scene was built";
    } catch (const Engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find(edit.message), std::string::npos) << e.what();
    }
}

} // namespace

// A misspelt member anywhere in a screen layout (in an element, in its wide variant, at the file's root, in a
// layout only a late screen reads), or a real one in an element that does not read it, stops the scene's build with the file and the member, instead of being ignored
// and the element laid out by the code's own default.
TEST(LayoutMembers, AnUnknownMemberStopsTheSceneBuildNamingTheFileAndTheMember)
{
    const LayoutEdit cases[] = {
        {"game", "\"bobDistance\": 26", "\"bobDistanse\": 26",
         "config/screens/game.json: member \"attentionArrow.bobDistanse\" is unknown"},
        {"editor", "\"spacing\": 178", "\"spaceing\": 178",
         "config/screens/editor.json: member \"topRow.wide.spaceing\" is unknown"},
        {"developer", "\"noticeSeconds\"", "\"noticeSecs\"",
         "config/screens/developer.json: member \"noticeSecs\" is unknown"},
        {"main", "{", "{ \"colour\": [1, 1, 1],", "config/screens/main.json: member \"colour\" is unknown"},
        // Real members, each in an element that does not read it.
        {"game", "\"hintButton\": {", "\"hintButton\": { \"bobDistance\": 26,",
         "config/screens/game.json: member \"hintButton.bobDistance\" is unknown"},
        {"main", "\"packButton\": {", "\"packButton\": { \"elasticity\": 0.1,",
         "config/screens/main.json: member \"packButton.elasticity\" is unknown"},
    };
    for (const LayoutEdit& edit : cases) ExpectTheBuildToStop(edit);
}

// A member the shipped layouts carry is required, a number, a colour, a text or a count alike: left out, the start
// stops naming it, rather than the code laying the screen out with a default of its own that has drifted from the
// file.
TEST(LayoutMembers, AMissingMemberStopsTheSceneBuild)
{
    struct Case {
        const char* screen;
        const char* cut;
        const char* member;
    };
    const Case cases[] = {
        {"game", "\"bobDistance\": 26, ", "bobDistance"},
        {"game", "\"glyph\": \"\u25cf\", ", "glyph"},
        {"settings", "\"enabledColor\": [0.45, 0.9, 0.4, 1.0], ", "enabledColor"},
        {"welcome", "\"veilColor\": [0.05, 0.12, 0.08, 0.45],", "veilColor"},
        {"main", "\"hiddenY\": 540, ", "hiddenY"},
        {"language", "\"columns\": 2,", "columns"},
    };
    for (const Case& c : cases)
        ExpectTheBuildToStop({c.screen, c.cut, "",
                              "config/screens/" + std::string(c.screen) + ".json: member \"" + c.member + "\" is missing"});
}

// The builders' own colours and numbers are held to what the screen can show, checked while the scene is built: a
// colour channel of 7 or a distance of 1e300 stops the start instead of being drawn saturated or as infinity.
TEST(LayoutMembers, ABuildersColourOrNumberOutOfRangeStopsTheSceneBuild)
{
    const LayoutEdit cases[] = {
        {"main", "\"currentEdgeColor\": [1.0, 0.98, 0.6, 1.0]", "\"currentEdgeColor\": [1.0, 0.98, 7, 1.0]",
         "config/screens/main.json: \"currentEdgeColor\" must hold numbers from 0 to 1"},
        {"game", "\"bobDistance\": 26", "\"bobDistance\": 1e300",
         "config/screens/game.json: \"bobDistance\" must be a number from -1000000 to 1000000"},
    };
    for (const LayoutEdit& edit : cases) ExpectTheBuildToStop(edit);
}
