/*
 * Checks the path from a texts file to a finished string: LocalizedTextLibrary parses JSON into
 * LocalizedTextAsset entries, an asset picks the text of a language, and CompositeFormat fills its
 * placeholders. Small hand-made assets and files cover the rules and the error messages. The last
 * test runs the shipped texts through the same steps, so a faulty translation fails here. Tests
 * that read files must first set the resource root, which is global.
 */
#include "framework/assets/CompositeFormat.h"
#include "framework/assets/IntegerAsset.h"
#include "framework/assets/LocalizedTextAsset.h"
#include "framework/assets/LocalizedTextLibrary.h"

#include "engine/Error.h"
#include "engine/Resources.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace Quillon::Assets;
using Quillon::Device::SystemLanguage;

namespace {

// Every field holds its own name, so a mix-up of two languages shows in the result. This relies on
// the enum values running from 0 to LANGUAGE_COUNT - 1 in the order of FIELD_NAMES.
LocalizedTextAsset Numbered()
{
    LocalizedTextAsset asset;
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        asset.Field(static_cast<LanguageEnum>(i)) = LocalizedTextAsset::FIELD_NAMES[static_cast<std::size_t>(i)];
    return asset;
}

TEST(LocalizedTextAssetTest, EachLanguageReadsItsOwnField)
{
    LocalizedTextAsset asset = Numbered();
    EXPECT_EQ(asset.Get(Language::EN), "english");
    EXPECT_EQ(asset.Get(Language::SV), "swedish");
    EXPECT_EQ(asset.Get(Language::ID), "indonesian");
    EXPECT_EQ(asset.Get(Language::ZH), "chinese");
    EXPECT_EQ(asset.Get(Language::KO), "korean");
    // The named member and Field() with the enum value must reach the same string.
    EXPECT_EQ(asset.korean, "korean");
}

TEST(LocalizedTextAssetTest, AnEmptyFieldStaysEmptyAndAStrangeLanguageReadsEnglish)
{
    LocalizedTextAsset asset = Numbered();
    // A language of the table with no text gives an empty result; it does not fall back to
    // English.
    asset.thai.clear();
    EXPECT_EQ(asset.Get(Language::TH), "");
    // Carries the enum value of French but is not the French object. Getting "english" instead of
    // "french" shows that Get does not go by the enum value.
    Language stranger("xx", LanguageEnum::fr, 'x', {SystemLanguage::DUTCH});
    EXPECT_EQ(asset.Get(stranger), "english");
}

TEST(LocalizedTextAssetTest, PopulatedFillsTheTemplateOfTheLanguage)
{
    LocalizedTextAsset asset;
    asset.english = "Level {0}-{1}";
    // The numbers in the braces pick the argument, not their order in the text, so a translation
    // can swap them: {1} gives 12 and {0} gives 3.
    asset.german = "Level {1} von Paket {0}";
    EXPECT_EQ(asset.Populated(Language::EN, {3, 12}), "Level 3-12");
    EXPECT_EQ(asset.Populated(Language::DE, {3, 12}), "Level 12 von Paket 3");
}

TEST(IntegerAssetTest, TheSameDecimalTextInEveryLanguage)
{
    IntegerAsset asset(-5);
    for (const Language* language : Language::ALL) EXPECT_EQ(asset.Get(*language), "-5");
}

struct FormatCase {
    const char* format;
    const char* expected;
};

class CompositeFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormatTest, FillsPlaceholders)
{
    // One list serves all the cases: {0} is 7, {1} is "two", {2} is -3 and {3} is 0.5. Arguments a
    // format does not use are no fault.
    std::vector<TextArgument> args = {7, "two", -3, 0.5f};
    EXPECT_EQ(CompositeFormat(GetParam().format, args), GetParam().expected);
}

// Doubled braces are read from the left: "{{{0}}}" is an escaped brace, the placeholder and
// another escaped brace, giving "{7}". A number after a comma is a minimum width: 3 pads 7 on the
// left to "[  7]", and -5 pads "two" on the right to "[two  ]".
INSTANTIATE_TEST_SUITE_P(Formats, CompositeFormatTest,
                         ::testing::Values(FormatCase{"", ""}, FormatCase{"plain", "plain"},
                                           FormatCase{"{0}", "7"}, FormatCase{"{1} and {0}", "two and 7"},
                                           FormatCase{"{0}{0}", "77"}, FormatCase{"{2}", "-3"},
                                           FormatCase{"{3}", "0.5"}, FormatCase{"{{0}}", "{0}"},
                                           FormatCase{"{{{0}}}", "{7}"}, FormatCase{"a}}b{{c", "a}b{c"},
                                           FormatCase{"[{0,3}]", "[  7]"}, FormatCase{"[{1,-5}]", "[two  ]"},
                                           FormatCase{"Nivå {0}", "Nivå 7"}, FormatCase{"残り{0}手", "残り7手"}));

TEST(CompositeFormatTest, EveryIntegerTypeIsPlainDecimal)
{
    // The first value does not fit in 32 bits, so narrowing any integer to int on the way would
    // show. The double 2.0 prints without a decimal part.
    std::vector<TextArgument> args = {std::int64_t{-9000000000}, std::size_t{12}, std::int32_t{-5}, 2.0, "x"};
    EXPECT_EQ(CompositeFormat("{0} {1} {2} {3} {4}", args), "-9000000000 12 -5 2 x");
}

TEST(CompositeFormatFaultTest, MissingArgumentsAndStrayBracesFail)
{
    // With one argument only index 0 is valid, so "{1}" is already out of range. Format specifiers
    // such as ":D2" are refused as well, not ignored.
    std::vector<TextArgument> one = {1};
    for (const char* bad : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{0:D2}", "} {0}"})
        EXPECT_THROW(CompositeFormat(bad, one), Engine::ProgrammingError) << bad;
    try {
        CompositeFormat("Level {0}-{1}", one);
        FAIL();
    } catch (const Engine::ProgrammingError& e) {
        // Looks for the template inside the message, leaving the rest of the wording free.
        EXPECT_NE(std::string(e.what()).find("Level {0}-{1}"), std::string::npos) << e.what();
    }
}

// The library reads texts files; its faults name the file and the entry.
TEST(LocalizedTextLibraryTest, ReadsEntriesAndKeepsTheirSource)
{
    LocalizedTextLibrary library;
    library.AddText(R"({"play": {"english": "Play", "swedish": "Spela", "german": "Spielen", "french": "Jouer",
        "spanish": "Jugar", "portuguese": "Jogar", "italian": "Gioca", "russian": "Играть", "thai": "เล่น",
        "indonesian": "Main", "chinese": "开始", "japanese": "プレイ", "korean": "플레이"}})",
                    "texts/a.json");
    auto play = library.Get("play");
    EXPECT_EQ(play->Get(Language::SV), "Spela");
    EXPECT_EQ(play->Get(Language::KO), "플레이");
    EXPECT_EQ(library.SourceOf("play"), "texts/a.json");
    EXPECT_EQ(library.GetOrNull("missing"), nullptr);
}

// Puts the body in as it is, so a caller wanting a JSON string must pass the quotes too:
// "\"Title\"" gives {"title": "Title"}.
std::string Entry(const std::string& name, const std::string& body) { return "{\"" + name + "\": " + body + "}"; }

// Builds an object with every field set to "t", leaving out the one named by skip. The text in
// extra goes in just before the closing brace, so it must bring its own leading comma.
std::string AllFields(const std::string& extra = "", const char* skip = nullptr)
{
    std::string body = "{";
    for (const char* field : LocalizedTextAsset::FIELD_NAMES) {
        if (skip && std::string(skip) == field) continue;
        // The body starts as a lone "{", so a size above 1 means a field is already there and a
        // comma is due. Counting loop passes instead would go wrong if the first field were
        // skipped.
        body += std::string(body.size() > 1 ? ", " : "") + "\"" + field + "\": \"t\"";
    }
    return body + extra + "}";
}

TEST(LocalizedTextLibraryTest, FaultsNameTheFileAndTheEntry)
{
    struct Case {
        std::string text;
        std::string expectedPart;
    };
    // Each case is meant to reach one check. The misspelt "sweedish" comes on top of a full set of
    // fields, so nothing is lacking; in the last case the wrong type of "english" is reported
    // although the other twelve fields are absent.
    std::vector<Case> cases = {
        {"{not json", "texts/bad.json: not valid JSON"},
        {"[1, 2]", "texts/bad.json: not a texts file"},
        {Entry("title", "\"Title\""), "texts/bad.json: text \"title\" is not an object"},
        {Entry("title", AllFields("", "korean")), "texts/bad.json: text \"title\" lacks \"korean\""},
        {Entry("title", AllFields(", \"sweedish\": \"x\"")), "text \"title\" has an unknown member \"sweedish\""},
        {Entry("title", "{\"english\": 5}"), "texts/bad.json: text \"title\": \"english\" is not a string"},
    };
    for (const auto& c : cases) {
        LocalizedTextLibrary library;
        try {
            library.AddText(c.text, "texts/bad.json");
            // Records the failure without leaving the function, so the remaining cases still run;
            // FAIL() would return.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expectedPart), std::string::npos) << e.what();
        }
        // A refused file must leave no entry behind.
        EXPECT_TRUE(library.Names().empty());
    }
}

TEST(LocalizedTextLibraryTest, ANameTakenByAnotherFileIsRefusedAndAMissingFileReported)
{
    LocalizedTextLibrary library;
    library.AddText(Entry("title", AllFields()), "texts/a.json");
    try {
        library.AddText(Entry("title", AllFields()), "texts/b.json");
        FAIL();
    } catch (const Engine::DataError& e) {
        // The message names both files: the one being read and the one that defined the name
        // first.
        EXPECT_STREQ(e.what(), "texts/b.json: text \"title\" is already defined in texts/a.json");
    }
    EXPECT_THROW(library.Get("nothing"), Engine::DataError);
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    try {
        library.AddFile("texts/no-such-file.json");
        FAIL();
    } catch (const Engine::DataError& e) {
        EXPECT_STREQ(e.what(), "texts/no-such-file.json: texts file not found");
    }
}

// The shipped texts: every entry complete, every template formats with the arguments the screens give it.
TEST(ShippedTextsTest, LoadAndHaveATextInEveryLanguage)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    LocalizedTextLibrary library = LocalizedTextLibrary::LoadFolder();
    // With no names the loops below would check nothing and the test would pass.
    ASSERT_FALSE(library.Names().empty());
    // Four values allow placeholders up to {3}; a text using {4} would fail to format.
    std::vector<TextArgument> args = {1, 2, 3, 4};
    for (const auto& name : library.Names()) {
        auto asset = library.Get(name);
        // Filled when the loop reaches English and compared from then on. That works because
        // English comes first in ALL; a language before it would be compared with an empty set.
        std::set<std::string> placeholders;
        for (const Language* language : Language::ALL) {
            std::string text = asset->Get(*language);
            EXPECT_FALSE(text.empty()) << name << " in " << language->isoCode;
            EXPECT_NO_THROW(CompositeFormat(text, args)) << name << " in " << language->isoCode;
            // Every translation uses the same placeholders as the English one.
            std::set<std::string> found;
            // Cuts from each "{" to the next "}". In "Level {0}-{1}" the first brace is at 6 and
            // its partner at 8, so substr(6, 3) gives "{0}". Being a set, it ignores order and
            // repeats, so a translation may swap or reuse placeholders.
            for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
                found.insert(text.substr(at, text.find('}', at) - at + 1));
            if (language == &Language::EN)
                placeholders = found;
            else
                EXPECT_EQ(found, placeholders) << name << " in " << language->isoCode;
        }
    }
}

} // namespace
