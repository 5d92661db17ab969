/*
 * Builds the text components and the language button in a real scene and checks what they show as
 * the selected language changes. Tests mostly create an object through Make, which leaves it in
 * last, then change the language in the shared LanguageCache and step the scene with Update,
 * because a component rewrites its text in a frame and not inside the change. Shown reads the
 * result back from the Text on the same object. Preferences, language cache, device language and
 * text layout are shared by the whole process, so SetUp puts each into a known state before a test
 * starts.
 */
#include "framework/assets/AssetText.h"
#include "framework/assets/IntegerAsset.h"
#include "framework/assets/LanguageButton.h"
#include "framework/assets/LanguageCache.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/SeriesText.h"
#include "framework/assets/StaticTemplateText.h"

#include "engine/Error.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "framework/device/DeviceLanguage.h"
#include "framework/ui/CenterChildren.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Quillon::Assets;
using Engine::SceneObject;
using Quillon::Device::SystemLanguage;

namespace {

// Every language first gets the English text and then Swedish and German are overwritten, so a
// lookup in a language the test does not care about still finds a text. The cast needs the enum
// values to run from 0 to LANGUAGE_COUNT - 1 without gaps.
std::shared_ptr<LocalizedTextAsset> Text(const std::string& english, const std::string& swedish, const std::string& german)
{
    auto asset = std::make_shared<LocalizedTextAsset>();
    for (int i = 0; i < LANGUAGE_COUNT; ++i) asset->Field(static_cast<LanguageEnum>(i)) = english;
    asset->swedish = swedish;
    asset->german = german;
    return asset;
}

// An English device, no stored choice, texts measured by character count.
class TextComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("meadowstep-texts-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        Engine::Preferences::ResetShared(folder_ / "preferences.json");
        // The selected language is kept in the shared preferences, as the language button test
        // checks under PrefKey. "No stored choice" therefore takes both: preferences on a file of
        // this test's own and an emptied cache.
        LanguageCache::Reset();
        // With nothing stored, this decides the first language shown, which is why the tests
        // expect "Play" or "25 coins" without choosing English.
        Quillon::Device::OverrideSystemLanguage(SystemLanguage::ENGLISH);
        // Widths then follow from the string alone. The recentring test depends on this when it
        // expects "Spielen" to be wider than "Play".
        Engine::UI::TextLayout::SetCurrent(std::make_shared<Engine::UI::EstimatedTextLayout>());
    }
    void TearDown() override
    {
        LanguageCache::Reset();
        Quillon::Device::OverrideSystemLanguage(std::nullopt);
        Engine::UI::TextLayout::SetCurrent(nullptr);
        std::filesystem::remove_all(folder_);
    }

    // An interface text element with the component, built in one go so the component wakes configured.
    template <typename T>
    T* Make(const std::function<void(T&)>& configure, const std::string& designed = "designed",
            SceneObject* parent = nullptr)
    {
        // The builder runs inside Instantiate and sets this pointer, so it is valid once
        // Instantiate has returned. If configuring or waking throws, the error passes through Make
        // to the test and last keeps its former value, since the assignment is never reached.
        T* made = nullptr;
        last = scene.Instantiate(Engine::Template{"text", [&](SceneObject& root) {
                                                      Engine::UI::RectTransform::Of(root);
                                                      // The Text is in place before the component under
                                                      // test is added, because the component writes into
                                                      // it. The designed string stays visible until the
                                                      // component writes for the first time, which the
                                                      // test of the unpopulated template uses.
                                                      root.AddComponent<Engine::UI::Text>()->SetText(designed);
                                                      made = root.AddComponent<T>();
                                                      configure(*made);
                                                  }},
                                 parent);
        return made;
    }
    std::string Shown(const SceneObject* object = nullptr) const
    {
        // Without an argument this reads the object built last, so a test that holds several
        // objects has to pass the one it means. The object must carry a Text of its own; children
        // are not searched.
        return (object ? object : last)->GetComponent<Engine::UI::Text>()->GetText();
    }

    Engine::Scene scene;
    // Points into scene and is valid only as long as the object lives there. Make sets it on every
    // successful call, so tests copy it before building the next object; the recentring test
    // points it at a child instead.
    SceneObject* last = nullptr;
    std::filesystem::path folder_;
};

TEST_F(TextComponentTest, EveryKindRewritesOnTheFrameAfterTheLanguageChanges)
{
    auto play = Text("Play", "Spela", "Spielen");
    Make<AssetText>([&](AssetText& t) { t.asset = play; });
    SceneObject* assetText = last;
    // The German template swaps the placeholders. The values {3, 12} give "Level 3-12" in English
    // but "Level 12 in 3" in German, which shows that a value is picked by its index and not by
    // its place in the sentence.
    Make<LocalizedTemplateText>([](LocalizedTemplateText& t) { t.localizedTemplate = Text("Level {0}-{1}", "Nivå {0}-{1}", "Level {1} in {0}"); });
    SceneObject* levelTitle = last;
    // Populate comes after the component woke and no frame runs before the first expectations, so
    // it has to write the text itself.
    last->GetComponent<LocalizedTemplateText>()->Populate({3, 12});
    Make<SeriesText>([](SeriesText& t) { t.texts = {Text("Great!", "Toppen!", "Super!")}; });
    SceneObject* compliment = last;
    Make<StaticTemplateText>([&](StaticTemplateText& t) {
        t.textTemplate = "{0}: {1}";
        // A template value can be a localized text or a number. The same play asset also feeds the
        // first object, so one language change must reach both.
        t.values = {play, std::make_shared<IntegerAsset>(7)};
    });
    SceneObject* fixed = last;

    EXPECT_EQ(Shown(assetText), "Play");
    EXPECT_EQ(Shown(levelTitle), "Level 3-12");
    EXPECT_EQ(Shown(compliment), "Great!");
    EXPECT_EQ(Shown(fixed), "Play: 7");

    LanguageCache::ChangeSelectedLanguage(Language::SV);
    EXPECT_EQ(Shown(assetText), "Play"); // not before the next frame
    scene.Update(0.016f);
    EXPECT_EQ(Shown(assetText), "Spela");
    EXPECT_EQ(Shown(levelTitle), "Nivå 3-12");
    EXPECT_EQ(Shown(compliment), "Toppen!");
    EXPECT_EQ(Shown(fixed), "Spela: 7");

    LanguageCache::ChangeSelectedLanguage(Language::DE);
    scene.Update(0.016f);
    EXPECT_EQ(Shown(levelTitle), "Level 12 in 3");
    // Compares addresses: a language is identified by its one Language object, not by an equal
    // copy.
    EXPECT_EQ(assetText->GetComponent<AssetText>()->CurrentLanguage(), &Language::DE);
}

TEST_F(TextComponentTest, TheTextIsWrittenOnlyWhenTheLanguageChanges)
{
    Make<AssetText>([](AssetText& t) { t.asset = Text("Play", "Spela", "Spielen"); });
    // The handwritten text acts as a marker. A component that wrote in every frame would replace
    // it with "Play" during the two updates, while one that reacts only to a change of language
    // leaves it alone.
    last->GetComponent<Engine::UI::Text>()->SetText("changed by hand");
    scene.Update(0.016f);
    scene.Update(0.016f);
    EXPECT_EQ(Shown(), "changed by hand");
}

TEST_F(TextComponentTest, ATemplateNeverPopulatedKeepsItsDesignedText)
{
    auto* title = Make<LocalizedTemplateText>(
        [](LocalizedTemplateText& t) { t.localizedTemplate = Text("Level {0}-{1}", "Nivå {0}-{1}", "Level {0}-{1}"); },
        "Level ?");
    // One frame before and one after the language change must both leave "Level ?" in place, since
    // there are no values to fill in. The component also reports no current language, because it
    // has not written in any.
    scene.Update(0.016f);
    LanguageCache::ChangeSelectedLanguage(Language::SV);
    scene.Update(0.016f);
    EXPECT_EQ(Shown(), "Level ?");
    EXPECT_EQ(title->CurrentLanguage(), nullptr);
    // The first Populate writes at once, without a further frame, and uses the language selected
    // by now rather than the one in force when the component was built.
    title->Populate({1, 2});
    EXPECT_EQ(Shown(), "Nivå 1-2");
}

TEST_F(TextComponentTest, ATemplateFilledInWhileItsScreenIsBuiltShowsItsValues)
{
    // A price label is filled in by the screen's builder, before the component wakes up.
    Make<LocalizedTemplateText>([](LocalizedTemplateText& t) {
        // The template is assigned before Populate is called, and the values must then be kept
        // until the component can show them. They outlive the first write as well: after the
        // switch to Swedish the same 25 is filled into the other template.
        t.localizedTemplate = Text("{0} coins", "{0} mynt", "{0} Münzen");
        t.Populate({25});
    });
    EXPECT_EQ(Shown(), "25 coins");
    LanguageCache::ChangeSelectedLanguage(Language::SV);
    scene.Update(0.016f);
    EXPECT_EQ(Shown(), "25 mynt");
}

TEST_F(TextComponentTest, ATemplateWithMorePlaceholdersThanValuesFails)
{
    auto* title = Make<LocalizedTemplateText>(
        [](LocalizedTemplateText& t) { t.localizedTemplate = Text("Level {0}-{1}", "", ""); });
    // Building with two placeholders is accepted, as the number of values is not known yet. The
    // fault appears in Populate, where {1} finds only the value for {0}.
    EXPECT_THROW(title->Populate({1}), Engine::ProgrammingError);
}

TEST_F(TextComponentTest, AnIntegerInAStaticTemplateIsTheSameInEveryLanguage)
{
    Make<StaticTemplateText>([](StaticTemplateText& t) {
        t.textTemplate = "x{0}";
        t.values = {std::make_shared<IntegerAsset>(-5)};
    });
    // ALL holds pointers to the languages. The ISO code in the message tells which round of the
    // loop failed.
    for (const Language* language : Language::ALL) {
        LanguageCache::ChangeSelectedLanguage(*language);
        scene.Update(0.016f);
        EXPECT_EQ(Shown(), "x-5") << language->isoCode;
    }
}

TEST_F(TextComponentTest, ASequentialSeriesStartsWithTheFirstAndKeepsItsPlaceAcrossLanguages)
{
    auto* series = Make<SeriesText>([](SeriesText& t) {
        t.texts = {Text("A", "a", "α"), Text("B", "b", "β"), Text("C", "c", "γ")};
        t.seriesType = Quillon::Data::Core::SeriesType::SEQUENTIAL;
    });
    // The first text is shown on waking, without a call to Next. Three calls then give B, C and
    // again A, so the series wraps round after its last text, and each call writes at once.
    std::vector<std::string> shown = {Shown()};
    for (int i = 0; i < 3; ++i) {
        series->Next();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "A"}));
    LanguageCache::ChangeSelectedLanguage(Language::SV);
    scene.Update(0.016f);
    // The series stands at its first text again after wrapping, so Swedish shows "a". A rewrite
    // that advanced the series would show "b".
    EXPECT_EQ(Shown(), "a");
}

TEST_F(TextComponentTest, ConfigurationFaults)
{
    // Three faults that must surface while the object is built and not in a later frame: a series
    // without texts, an AssetText without its asset, and an AssetText on an object that has no
    // Text to write into.
    EXPECT_THROW(Make<SeriesText>([](SeriesText&) {}), Engine::ProgrammingError);
    EXPECT_THROW(Make<AssetText>([](AssetText&) {}), Engine::ProgrammingError);
    EXPECT_THROW(scene.Instantiate(Engine::Template{"bare", [](SceneObject& root) { root.AddComponent<AssetText>(); }}),
                 Engine::ProgrammingError);
}

TEST_F(TextComponentTest, ARewriteRecentresTheGroupsAboveIt)
{
    // A left-aligned text in a centred group: its x is minus half its width, so a wider text moves it further left.
    Engine::UI::Text* text = nullptr;
    scene.Instantiate(Engine::Template{"group", [&](SceneObject& group) {
                                           Engine::UI::RectTransform::Of(group);
                                           auto* center = group.AddComponent<Quillon::UI::Core::CenterChildren>();
                                           last = group.CreateChild("text");
                                           Engine::UI::RectTransform::Of(*last);
                                           text = last->AddComponent<Engine::UI::Text>();
                                           text->fontSize = 100;
                                           last->AddComponent<AssetText>()->asset = Text("Play", "Spela", "Spielen");
                                           // The group centres what is listed here, so the child
                                           // is created and given its Text before the list is set.
                                           center->children = {text};
                                       }});
    scene.Update(0.016f); // the group centres itself on its first frame
    float narrow = last->GetTransform().LocalPosition().x;
    EXPECT_NEAR(narrow, -text->PreferredWidth() / 2.0f, 1e-3f);

    LanguageCache::ChangeSelectedLanguage(Language::DE);
    // A single frame has to carry both the rewrite and the centring that follows from it. If the
    // group took its measure before the text changed, x would still be minus half the width of
    // "Play".
    scene.Update(0.016f);
    EXPECT_EQ(Shown(), "Spielen");
    EXPECT_NEAR(last->GetTransform().LocalPosition().x, -text->PreferredWidth() / 2.0f, 1e-3f);
    // Guards the check above: it would also pass if both words measured the same, and then it
    // would say nothing about recentring.
    EXPECT_LT(last->GetTransform().LocalPosition().x, narrow);
}

TEST_F(TextComponentTest, ALanguageButtonShowsWhetherItsLanguageIsInForce)
{
    auto make = [&](LanguageEnum language) {
        LanguageButton* made = nullptr;
        scene.Instantiate(Engine::Template{"language", [&](SceneObject& root) {
                                               Engine::UI::RectTransform::Of(root);
                                               root.AddComponent<Engine::UI::Image>();
                                               auto* button = root.AddComponent<Engine::UI::Button>();
                                               // A colour used nowhere else here, so that the later
                                               // check can tell that Refresh leaves the pressed
                                               // colour as it was designed.
                                               button->colors.pressedColor = {0.1f, 0.2f, 0.3f, 1.0f};
                                               made = root.AddComponent<LanguageButton>();
                                               made->language = language;
                                               made->defaultColor = {1.0f, 1.0f, 1.0f, 1.0f};
                                               made->selectedColor = {0.0f, 1.0f, 0.0f, 1.0f};
                                               made->defaultTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
                                               made->selectedTextColor = {0.1f, 0.1f, 0.1f, 1.0f};
                                               SceneObject* label = root.CreateChild("Label");
                                               Engine::UI::RectTransform::Of(*label);
                                               label->AddComponent<Engine::UI::Text>();
                                           }});
        return made;
    };
    LanguageButton* swedish = make(LanguageEnum::sv);
    LanguageButton* english = make(LanguageEnum::en);
    // No frame runs in this test, so both buttons are brought up to date by calling Refresh by
    // hand. The one that lost the selection needs it as much as the one that gained it.
    LanguageCache::ChangeSelectedLanguage(Language::ForEnum(swedish->language));
    swedish->Refresh();
    english->Refresh();
    auto colors = [](LanguageButton* b) { return b->GetComponent<Engine::UI::Button>()->colors; };
    EXPECT_EQ(colors(swedish).normalColor, swedish->selectedColor);
    EXPECT_EQ(colors(swedish).highlightedColor, swedish->selectedColor);
    EXPECT_EQ(colors(swedish).disabledColor, swedish->selectedColor);
    EXPECT_EQ(colors(swedish).pressedColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(colors(english).normalColor, english->defaultColor);
    EXPECT_EQ(Engine::Preferences::Shared().GetString(LanguageCache::PrefKey), "sv");
    // The label reads on either colour: dark on the selected button, light on the others.
    auto label = [](LanguageButton* b) { return b->GetSceneObject().GetComponentInChildren<Engine::UI::Text>()->color; };
    EXPECT_EQ(label(swedish), swedish->selectedTextColor);
    EXPECT_EQ(label(english), english->defaultTextColor);
    // Switching back checks the other direction: a button that was selected has to return to its
    // default colours and not keep the selected ones.
    LanguageCache::ChangeSelectedLanguage(Language::ForEnum(english->language));
    swedish->Refresh();
    english->Refresh();
    EXPECT_EQ(label(swedish), swedish->defaultTextColor);
    EXPECT_EQ(label(english), english->selectedTextColor);
}

} // namespace
