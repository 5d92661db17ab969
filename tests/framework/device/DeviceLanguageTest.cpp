/*
 * Checks how the system language is found: from a locale name, from the environment variables,
 * from a language reported by the device back end, or from an override. The parser is tested with
 * a table of locale names. The other sources are process-wide state, so their tests run on a
 * fixture that clears the variables and the override beforehand and puts the variables back
 * afterwards. Both an override and a reported language take precedence over the environment until
 * they are withdrawn.
 */
#include "framework/device/DeviceLanguage.h"

#include "engine/input/Device.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace Quillon::Device;

namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};

// Holds no state of its own; it ties the table of locale names below to the parameterised test.
class ParseLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ParseLocaleTest, ReadsTheLanguageOfTheLocaleName)
{
    EXPECT_EQ(ParseLocale(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// The language code ends at an underscore or a hyphen and its case does not matter, as RU_ru
// shows. Encodings and modifiers such as .UTF-8 and @euro are ignored. Chinese also depends on the
// rest of the name: TW, HK or the script Hant give traditional, CN and SG give simplified, and a
// bare zh stays undecided. Hant outweighs the region, so zh_Hant_SG is traditional although zh_SG
// is simplified.
INSTANTIATE_TEST_SUITE_P(Locales, ParseLocaleTest,
                         ::testing::Values(LocaleCase{"sv_SE.UTF-8", SystemLanguage::SWEDISH},
                                           LocaleCase{"en_US.UTF-8", SystemLanguage::ENGLISH},
                                           LocaleCase{"de_DE@euro", SystemLanguage::GERMAN},
                                           LocaleCase{"pt_BR", SystemLanguage::PORTUGUESE},
                                           LocaleCase{"nl_NL", SystemLanguage::DUTCH},
                                           LocaleCase{"nb_NO.UTF-8", SystemLanguage::NORWEGIAN},
                                           LocaleCase{"id_ID", SystemLanguage::INDONESIAN},
                                           LocaleCase{"th_TH.TIS-620", SystemLanguage::THAI},
                                           LocaleCase{"ja_JP.eucJP", SystemLanguage::JAPANESE},
                                           LocaleCase{"ko_KR.UTF-8", SystemLanguage::KOREAN},
                                           LocaleCase{"RU_ru", SystemLanguage::RUSSIAN},
                                           LocaleCase{"es-419", SystemLanguage::SPANISH},
                                           LocaleCase{"fr", SystemLanguage::FRENCH},
                                           LocaleCase{"zh_TW", SystemLanguage::CHINESE_TRADITIONAL},
                                           LocaleCase{"zh_HK.UTF-8", SystemLanguage::CHINESE_TRADITIONAL},
                                           LocaleCase{"zh_Hant_SG", SystemLanguage::CHINESE_TRADITIONAL},
                                           LocaleCase{"zh_CN.GB2312", SystemLanguage::CHINESE_SIMPLIFIED},
                                           LocaleCase{"zh_SG", SystemLanguage::CHINESE_SIMPLIFIED},
                                           LocaleCase{"zh", SystemLanguage::CHINESE},
                                           LocaleCase{"C", SystemLanguage::UNKNOWN},
                                           LocaleCase{"POSIX", SystemLanguage::UNKNOWN},
                                           LocaleCase{"C.UTF-8", SystemLanguage::UNKNOWN},
                                           LocaleCase{"", SystemLanguage::UNKNOWN},
                                           LocaleCase{"xx_YY", SystemLanguage::UNKNOWN}));

// Sets or clears environment variables for one test and puts the old values back afterwards.
class EnvironmentTest : public ::testing::Test {
protected:
    // Without the clearing, the locale of the machine that runs the tests would decide the
    // results.
    void SetUp() override
    {
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            // The text is copied before unsetenv, since the pointer from getenv may not stay valid
            // after the environment changes. An unset variable is kept as nullopt, so that it can
            // be told from one that was set to nothing.
            saved_[Index(name)] = value ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(name);
        }
        OverrideSystemLanguage(std::nullopt);
    }
    void TearDown() override
    {
        for (const char* name : NAMES) {
            // A variable that did not exist before is removed again, not set to an empty value.
            auto& value = saved_[Index(name)];
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
        OverrideSystemLanguage(std::nullopt);
    }
    // The last argument makes setenv replace a value that is already there.
    static void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

private:
    static constexpr const char* NAMES[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Compares the text and not the pointers, then gives the slot of the name in saved_.
    static std::size_t Index(const char* name)
    {
        for (std::size_t i = 0; i < 3; ++i)
            if (std::string(NAMES[i]) == name) return i;
        // The callers pass entries of NAMES, so the loop finds a match before this line.
        return 0;
    }
    std::optional<std::string> saved_[3];
};

TEST_F(EnvironmentTest, LcAllWinsOverLcMessagesWhichWinsOverLang)
{
    // The variables are added from the weakest to the strongest and the weaker ones stay set, so
    // each new result shows that the added variable takes precedence.
    Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(ReadSystemLanguageFromEnvironment(), SystemLanguage::GERMAN);
    Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(ReadSystemLanguageFromEnvironment(), SystemLanguage::FRENCH);
    Set("LC_ALL", "sv_SE.UTF-8");
    EXPECT_EQ(ReadSystemLanguageFromEnvironment(), SystemLanguage::SWEDISH);
}

TEST_F(EnvironmentTest, EmptyVariablesAreSkippedAndNoneSetIsUnknown)
{
    EXPECT_EQ(ReadSystemLanguageFromEnvironment(), SystemLanguage::UNKNOWN);
    Set("LC_ALL", "");
    // LC_ALL is set but passed over and LC_MESSAGES is not set at all, so the search has to go on
    // to LANG.
    Set("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(ReadSystemLanguageFromEnvironment(), SystemLanguage::CHINESE_TRADITIONAL);
}

TEST_F(EnvironmentTest, OverrideReplacesTheEnvironmentUntilCleared)
{
    Set("LANG", "it_IT.UTF-8");
    OverrideSystemLanguage(SystemLanguage::KOREAN);
    EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::KOREAN);
    OverrideSystemLanguage(std::nullopt);
    EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::ITALIAN);
}

TEST_F(EnvironmentTest, ALanguageReportedByTheBackEndWinsOverTheEnvironment)
{
    Set("LANG", "it_IT.UTF-8");
    Engine::Device::SetLanguage("pt");
    EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::PORTUGUESE);
    // Withdraws the reported language, after which LANG counts again. TearDown does not touch this
    // setting, so the test has to undo it for those that follow.
    Engine::Device::SetLanguage("");
    EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::ITALIAN);
}

TEST(SystemLanguageNameTest, NamesTheValue)
{
    EXPECT_EQ(SystemLanguageName(SystemLanguage::AFRIKAANS), "AFRIKAANS");
    // The name is the spelling of the enumerator, underscore included.
    EXPECT_EQ(SystemLanguageName(SystemLanguage::CHINESE_TRADITIONAL), "CHINESE_TRADITIONAL");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::UNKNOWN), "UNKNOWN");
}

} // namespace
