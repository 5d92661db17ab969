/*
 * Checks the language table and how the language in force is chosen. The table tests compare
 * addresses, so a language counts as right only when it is the one shared object, not an equal
 * copy. The cache tests set up the preferences file and the device override first and then ask
 * LanguageCache: a stored valid code wins, then the device language, then English. Preferences,
 * override and cache are process-wide, so the fixture points them at a folder per test and resets
 * the cache before and after.
 */
#include "framework/assets/Language.h"
#include "framework/assets/LanguageCache.h"

#include "engine/Error.h"
#include "engine/Preferences.h"
#include "framework/device/DeviceLanguage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Quillon::Assets;
using Quillon::Device::SystemLanguage;

namespace {

TEST(LanguageTableTest, AllHoldsTheThirteenInEnumerationOrder)
{
    // Fatal on purpose: the loop below indexes codes by the size of ALL, so a fourteenth language
    // would read past the array.
    ASSERT_EQ(Language::ALL.size(), 13u);
    const char* codes[] = {"en", "sv", "de", "fr", "es", "pt", "it", "ru", "th", "id", "zh", "ja", "ko"};
    for (std::size_t i = 0; i < Language::ALL.size(); ++i) {
        EXPECT_EQ(Language::ALL[i]->isoCode, codes[i]);
        EXPECT_EQ(static_cast<std::size_t>(Language::ALL[i]->enumValue), i);
        EXPECT_EQ(&Language::ForEnum(Language::ALL[i]->enumValue), Language::ALL[i]);
    }
    EXPECT_EQ(Language::ZH.toggleKeyCode, 'q');
    EXPECT_EQ(Language::ID.toggleKeyCode, '0');
}

TEST(LanguageTableTest, DeviceLanguagesSelectTheirLanguage)
{
    EXPECT_EQ(&Language::ForSystemLanguage(SystemLanguage::SWEDISH), &Language::SV);
    EXPECT_EQ(&Language::ForSystemLanguage(SystemLanguage::KOREAN), &Language::KO);
    // Three device values share one language, so the mapping from device language to Language is
    // many-to-one.
    for (auto chinese : {SystemLanguage::CHINESE_SIMPLIFIED, SystemLanguage::CHINESE, SystemLanguage::CHINESE_TRADITIONAL})
        EXPECT_EQ(&Language::ForSystemLanguage(chinese), &Language::ZH);
}

TEST(LanguageTableTest, AnUnmappedDeviceLanguageIsAddedAsEnglish)
{
    // The map is static and a lookup adds to it, so an earlier lookup in the same process may
    // already have put DUTCH in. Erasing it first makes the next call take the path that inserts
    // English; the last call of the test then finds the entry present.
    Language::PER_SYSTEM_LANGUAGE.erase(SystemLanguage::DUTCH);
    EXPECT_EQ(&Language::ForSystemLanguage(SystemLanguage::DUTCH), &Language::EN);
    ASSERT_EQ(Language::PER_SYSTEM_LANGUAGE.count(SystemLanguage::DUTCH), 1u);
    EXPECT_EQ(Language::PER_SYSTEM_LANGUAGE.at(SystemLanguage::DUTCH), &Language::EN);
    EXPECT_EQ(&Language::ForSystemLanguage(SystemLanguage::DUTCH), &Language::EN);
}

TEST(LanguageTableTest, TableFaultsAreReported)
{
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and rethrows, because EXPECT_THROW by itself
                // checks only the type.
                Language("xx", LanguageEnum::en, 'x', {});
            } catch (const Engine::ProgrammingError& e) {
                EXPECT_STREQ(e.what(), "At least one SystemLanguage needs to be specified");
                throw;
            }
        },
        Engine::ProgrammingError);

    Language secondEnglish("e2", LanguageEnum::en, 'x', {SystemLanguage::DUTCH});
    // Has its own enum value, id, beside SV, so the pair gets past the enum check and collides on
    // SWEDISH alone.
    Language secondSwede("s2", LanguageEnum::id, 'y', {SystemLanguage::SWEDISH});
    std::map<LanguageEnum, const Language*> perEnum;
    std::map<SystemLanguage, const Language*> perSystem;
    try {
        Language::BuildMaps({&Language::EN, &secondEnglish}, perEnum, perSystem);
        FAIL() << "expected a failure";
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Several languages mapping to same enum value: en");
    }
    // The failed call may have filled part of the maps before it threw. Leftover entries could
    // cause a different collision in the second case.
    perEnum.clear();
    perSystem.clear();
    try {
        Language::BuildMaps({&Language::SV, &secondSwede}, perEnum, perSystem);
        FAIL() << "expected a failure";
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Several languages mapping to same system language: SWEDISH");
    }
}

// A fresh preferences file and a fresh cache per test; "restarting" re-reads the file as the next run would.
class LanguageCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart. The name of a parameterised test ends
        // in an index such as "/0", which adds a directory level; create_directories makes both
        // levels.
        folder_ = std::filesystem::temp_directory_path() /
                  ("meadowstep-language-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, and a preferences file left under the same name would count as a
        // stored choice.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Restart();
    }
    void TearDown() override
    {
        LanguageCache::Reset();
        Quillon::Device::OverrideSystemLanguage(std::nullopt);
        std::filesystem::remove_all(folder_);
    }
    void Restart()
    {
        // Whatever was not saved is dropped here, since the preferences are read from the file
        // again. The device override stays as it was.
        Engine::Preferences::ResetShared(folder_ / "preferences.json");
        LanguageCache::Reset();
    }
    void Store(const std::string& code)
    {
        Engine::Preferences::Shared().SetString(LanguageCache::PrefKey, code);
        // Has to come before Restart, which rereads the file and would lose an unsaved code.
        Engine::Preferences::Shared().Save();
        Restart();
    }
    static void Device(SystemLanguage language) { Quillon::Device::OverrideSystemLanguage(language); }

    std::filesystem::path folder_;
};

struct ChoiceCase {
    const char* stored; // nullptr: nothing stored
    SystemLanguage device;
    const Language* expected;
};

// LanguageCacheTest already derives from testing::Test, so only the parameter interface is mixed
// in; TestWithParam would bring a second Test base.
class LanguageChoiceTest : public LanguageCacheTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoiceTest, StoredChoiceElseDeviceLanguageElseEnglish)
{
    const auto& c = GetParam();
    if (c.stored) Store(c.stored);
    // The override must be in place before GetLanguage, which reads the device language once and
    // keeps the result.
    Device(c.device);
    EXPECT_EQ(&LanguageCache::GetLanguage(), c.expected);
    // An invalid code is ignored, not removed.
    if (c.stored) {
        EXPECT_EQ(Engine::Preferences::Shared().GetString(LanguageCache::PrefKey), c.stored);
    }
}

// Codes match exactly: "pt" beats a German device, while "PT" and "nl" match no language, so the
// same device gives German.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageChoiceTest,
    ::testing::Values(ChoiceCase{nullptr, SystemLanguage::SWEDISH, &Language::SV},
                      ChoiceCase{nullptr, SystemLanguage::DUTCH, &Language::EN},
                      ChoiceCase{nullptr, SystemLanguage::UNKNOWN, &Language::EN},
                      ChoiceCase{nullptr, SystemLanguage::CHINESE_TRADITIONAL, &Language::ZH},
                      ChoiceCase{nullptr, SystemLanguage::CHINESE, &Language::ZH},
                      ChoiceCase{"pt", SystemLanguage::GERMAN, &Language::PT},
                      ChoiceCase{"ko", SystemLanguage::DUTCH, &Language::KO},
                      ChoiceCase{"PT", SystemLanguage::GERMAN, &Language::DE},
                      ChoiceCase{"nl", SystemLanguage::GERMAN, &Language::DE},
                      ChoiceCase{"", SystemLanguage::THAI, &Language::TH}));

TEST_F(LanguageCacheTest, TheDeviceLanguageIsReadOncePerRun)
{
    Device(SystemLanguage::FRENCH);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::FR);
    Device(SystemLanguage::ITALIAN);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::FR);
    // Italian after the restart also shows that the French answer was never stored as a choice; a
    // stored "fr" would have won over the device.
    Restart();
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::IT);
}

TEST_F(LanguageCacheTest, AChangedChoiceIsInForceAtOnceStoredAndSavedForTheNextRun)
{
    Device(SystemLanguage::GERMAN);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::DE);
    LanguageCache::ChangeSelectedLanguage(Language::JA);
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::JA);
    EXPECT_EQ(Engine::Preferences::Shared().GetString(LanguageCache::PrefKey), "ja");

    Restart(); // reads the preferences file again: the choice was saved to disk
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::JA);
}

TEST_F(LanguageCacheTest, ChangingBeforeTheFirstLookupIsHarmless)
{
    Device(SystemLanguage::GERMAN);
    LanguageCache::ChangeSelectedLanguage(Language::RU);
    // Changing the language does not initialise the cache. The lookup that follows does, and it
    // has to come up with Russian rather than the German of the device.
    EXPECT_FALSE(LanguageCache::IsInitialized());
    EXPECT_EQ(&LanguageCache::GetLanguage(), &Language::RU);
    EXPECT_TRUE(LanguageCache::IsInitialized());
}

} // namespace
