#include "app/screens/ScreenKit.h"

#include "engine/Error.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A layout file (under the help screen's name, whose members it uses) in a resources folder of its own.
class ScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = Engine::Resources::Root();
        root = std::filesystem::temp_directory_path() / ("meadowstep-layout-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "config" / "screens");
        Engine::Resources::SetRoot(root);
    }
    void TearDown() override
    {
        Engine::Resources::SetRoot(previous);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& text) { std::ofstream(root / "config" / "screens" / "help.json") << text; }

    std::filesystem::path previous, root;
};

} // namespace

// Every value the screen kit reads is checked when the file is loaded, a wide variant's as well: a bad one
// stops the start with the file and the member, instead of the session the moment the window changes shape.
TEST_F(ScreenLayoutTest, EveryKitMemberIsCheckedWhenTheFileIsLoadedWideVariantsIncluded)
{
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"wideAspect": 1, "title": {"textColor": [1, 1, 1], "wide": {"textColor": [2, 0, 0]}}})",
         "config/screens/help.json: member \"title.wide.textColor\" must be a colour"},
        {R"({"rows": [{"label": {"fontSize": 0}}]})", "config/screens/help.json: member \"rows[0].label.fontSize\""},
        {R"({"title": {"align": "middle"}})", "config/screens/help.json: member \"title.align\""},
        {R"({"title": {"wide": {"size": [1, 2]}}})", "member \"title.wide\" needs the file's \"wideAspect\""},
        {R"({"title": {"position": [0, 1e300]}})", "member \"title.position\" must be two numbers"},
        {R"({"rows": [{"label": {"fontSise": 30}}]})", "member \"rows[0].label.fontSise\" is unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write(c.json);
        try {
            App::Screens::ScreenLayout::Load("help");
            ADD_FAILURE() << "taken";
        } catch (const Engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    Write(R"({"wideAspect": 1, "title": {"textColor": [1, 1, 1, 0.5], "align": "left", "wide": {"size": [10, 20]}}})");
    EXPECT_NO_THROW(App::Screens::ScreenLayout::Load("help"));
}
