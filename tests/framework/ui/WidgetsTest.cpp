/*
 * Small UI components are tested here one by one: a progress bar, a counter, helpers for position
 * and scale, a platform filter, a delayed scene loader and switches for availability. Several of
 * them read static state, such as the screen size, the platform, the text layout or the registered
 * scenes, so the fixture clears it around the tests. Components that work out something on
 * start-up are built in a Template callback, which fills in their fields first. Others are set up
 * on a plain object and then driven by a call or a frame. The results are read from transforms,
 * texts and colours.
 */
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "framework/items/RegeneratingItem.h"
#include "framework/ui/AspectDependentY.h"
#include "framework/ui/BackgroundScaler.h"
#include "framework/ui/CenterChildren.h"
#include "framework/ui/ColorEnabledIndicator.h"
#include "framework/ui/Counter.h"
#include "framework/ui/DelayedSceneLoader.h"
#include "framework/ui/DependentPosition.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/PlatformSpecific.h"
#include "framework/ui/ProgressBar.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;
using namespace Quillon::UI::Core;

namespace {

// Ten units per character, so widths are easy to read.
class FixedLayout : public TextLayout {
public:
    // size() counts bytes, so the ten units hold for ASCII text. The string and the number that
    // follow are ignored.
    float MeasureWidth(std::string_view utf8, const std::string&, float) override { return 10.0f * float(utf8.size()); }
};

// The smallest possible Enableable: its state is a plain flag, so a test can flip it and see
// whether an indicator follows.
class Switch : public Enableable {
public:
    bool on = true;
    bool IsEnabled() const override { return on; }
    void ToggleEnabled() override { on = !on; }
};

} // namespace

class WidgetsTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps out a screen size or platform that another fixture
    // left behind.
    WidgetsTest() { Device::Reset(); }
    ~WidgetsTest() override
    {
        // These settings are static and outlive the scene. A layout or scene builder left in place
        // would change the tests that run later.
        Device::Reset();
        TextLayout::SetCurrent(nullptr);
        SceneLoader::UnregisterAll();
    }
    SceneObject* Rect(const std::string& name, SceneObject* parent = nullptr)
    {
        auto* o = scene.CreateObject(name, parent);
        RectTransform::Of(*o);
        return o;
    }
    Scene scene;
};

TEST_F(WidgetsTest, ProgressBarClampsStartedAndUnfinishedRuns)
{
    auto* bar = scene.CreateObject("bar")->AddComponent<ProgressBar>();
    auto* fillObject = Rect("fill");
    // The y scale differs from 1 so that the check after the loop can tell whether it was left
    // alone.
    fillObject->GetTransform().SetLocalScale({0.3f, 2, 3});
    bar->fill = fillObject->GetComponent<RectTransform>();
    // The limits apply strictly between empty and full: 1/100 is raised to 0.1 and 99/100 lowered
    // to 0.9, but 0 stays 0 and 10/10 stays 1. A progress beyond the total, 12/10, counts as full.
    bar->minimumIfGtZero = 0.1f;
    bar->maximumIfLtOne = 0.9f;
    struct Case {
        int progress, total;
        float fill;
    };
    for (const Case& c : {Case{0, 10, 0}, Case{10, 10, 1}, Case{12, 10, 1}, Case{1, 100, 0.1f}, Case{99, 100, 0.9f},
                          Case{5, 10, 0.5f}}) {
        bar->SetProgress(c.progress, c.total);
        EXPECT_FLOAT_EQ(fillObject->GetTransform().LocalScale().x, c.fill) << c.progress << "/" << c.total;
    }
    EXPECT_EQ(fillObject->GetTransform().LocalScale().y, 2.0f);
    // Without a fill there is nothing to scale, and the call throws instead of doing nothing.
    bar->fill.Reset();
    EXPECT_THROW(bar->SetFill(1), ProgrammingError);
}

TEST_F(WidgetsTest, CounterWritesOnlyChangesAndKeepsTheLastNumberForNegatives)
{
    Quillon::Items::RegeneratingItemStatus status(3, 0);
    Quillon::Items::RegeneratingItem item(5, 60);
    // The item works on this very status, so the change to remaining further down reaches the
    // counter through the item.
    item.AddStatus(status);
    auto* o = scene.Instantiate(Template{"counter", [&](SceneObject& root) {
        RectTransform::Of(root);
        root.AddComponent<Text>();
        root.AddComponent<Counter>()->item = &item;
    }});
    auto* text = o->GetComponent<Text>();
    // The first number is written during Instantiate, before any frame has run.
    EXPECT_EQ(text->GetText(), "3");
    status.remaining = 2;
    scene.Update(0.016f);
    EXPECT_EQ(text->GetText(), "2");
    // A text the counter would never write: if it is still there after a frame, nothing was
    // written.
    text->SetText("x");
    scene.Update(0.016f);
    EXPECT_EQ(text->GetText(), "x") << "unchanged count: not written";
    // A negative number is dropped, and Value() still gives the 2 from before.
    o->GetComponent<Counter>()->SetValue(-1);
    EXPECT_EQ(o->GetComponent<Counter>()->Value(), 2);

    // The failure comes out of Instantiate itself, so a counter set up like this does not get as
    // far as a first frame.
    EXPECT_THROW(scene.Instantiate(Template{"bare", [](SceneObject& root) {
                     root.AddComponent<Text>();
                     root.AddComponent<Counter>();
                 }}),
                 ProgrammingError);
}

TEST_F(WidgetsTest, CenterChildrenPutsTheGroupsMidpointOnZero)
{
    // Has to be in place before anything is centred, since the text's width is measured through
    // it.
    TextLayout::SetCurrent(std::make_shared<FixedLayout>());
    auto* row = Rect("row");
    auto* centre = row->AddComponent<CenterChildren>();
    auto* label = Rect("label", row);
    auto* text = label->AddComponent<Text>();
    text->SetText("0123456789"); // preferred width 100
    text->alignment = TextAnchor::MIDDLE_RIGHT;
    auto* icon = Rect("icon", row);
    icon->GetComponent<RectTransform>()->sizeDelta = {40, 40};
    icon->GetTransform().SetLocalPosition({100, 0, 0});
    auto* image = icon->AddComponent<Image>();
    centre->children = {text, image};

    // Right-aligned text runs to the left of its position: 0 - 100. The icon is centred on its own
    // position: 100 + 40 / 2 = 120.
    EXPECT_FLOAT_EQ(CenterChildren::LeftExtreme(*text), -100.0f);
    EXPECT_FLOAT_EQ(CenterChildren::RightExtreme(*image), 120.0f);
    scene.Update(0.016f);
    // The group spans -100..120 with its midpoint at 10, so both children move by -10 and keep
    // their distance.
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().x, -10.0f);
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalPosition().x, 90.0f);
    EXPECT_TRUE(centre->IsCentered());

    // Only on request afterwards; again with unchanged content moves nothing.
    text->SetText("01234567890123456789");
    scene.Update(0.016f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().x, -10.0f);
    // The search goes upwards from the label and finds the component on the row. The text is now
    // 200 wide, so the group spans -210..110; its midpoint is -50, and the label moves from -10 to
    // 40.
    CenterChildren::RefreshAncestors(*label);
    const float afterRefresh = label->GetTransform().LocalPosition().x;
    EXPECT_FLOAT_EQ(afterRefresh, 40.0f);
    CenterChildren::RefreshAncestors(*label);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().x, afterRefresh);

    // Alignment and scale: a centred text spans half each side; an image's width counts with its scale.
    text->alignment = TextAnchor::UPPER_CENTER;
    EXPECT_FLOAT_EQ(CenterChildren::LeftExtreme(*text), afterRefresh - 100.0f);
    text->alignment = TextAnchor::LOWER_LEFT;
    EXPECT_FLOAT_EQ(CenterChildren::RightExtreme(*text), afterRefresh + 200.0f);
    icon->GetTransform().SetLocalScale({2, 1, 1});
    // A difference of the two ends leaves the position out: 40 * 2 = 80.
    EXPECT_FLOAT_EQ(CenterChildren::RightExtreme(*image) - CenterChildren::LeftExtreme(*image), 80.0f);

    centre->children.clear();
    // An empty group has no midpoint, so centring it throws.
    EXPECT_THROW(centre->Center(), ProgrammingError);
}

TEST_F(WidgetsTest, DependentPositionAddsTheDeltaOfEachWatchedObjectsOwnFlag)
{
    auto* o = Rect("title");
    o->GetTransform().SetLocalPosition({7, 8, 0});
    auto* dependent = o->AddComponent<DependentPosition>();
    auto* coins = scene.CreateObject("coins");
    auto* parent = scene.CreateObject("parent");
    auto* hint = scene.CreateObject("hint", parent);
    parent->SetActive(false); // hint's own flag is still set
    dependent->originalPosition = {100, 50};
    // An entry names the watched object, then the delta while its flag is set, then the delta
    // while it is not.
    dependent->conditions = {{coins, {10, 1}, {-10, -1}}, {hint, {0, 20}, {0, -20}}};
    dependent->applyToY = true;
    dependent->Refresh();
    // y is 50 + 1 + 20 = 71. x keeps its 7, because applyToX is not set yet.
    EXPECT_EQ(o->GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(7, 71));
    coins->SetActive(false);
    dependent->applyToX = true;
    dependent->Refresh();
    // With coins switched off their second delta counts: x = 100 - 10 + 0 and y = 50 - 1 + 20.
    EXPECT_EQ(o->GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(90, 69));
}

TEST_F(WidgetsTest, AspectDependentYCountsTheThresholdAsTaller)
{
    struct Case {
        int width, height;
        float y;
    };
    // The aspect is width / height: 1080/2160 is exactly 0.5 and takes the taller value, 1080/2400
    // = 0.45 does too, and 1080/2000 = 0.54 takes the wider one.
    for (const Case& c : {Case{1080, 2160, -5}, Case{1080, 2400, -5}, Case{1080, 2000, 5}}) {
        // The size must be set before the panel is made, as the position is checked without a
        // frame in between.
        Device::SetScreenSize(c.width, c.height);
        auto* o = scene.Instantiate(Template{"panel", [](SceneObject& root) {
            RectTransform::Of(root);
            auto* a = root.AddComponent<AspectDependentY>();
            a->aspectThreshold = 0.5f;
            a->tallerValue = -5;
            a->widerValue = 5;
        }});
        EXPECT_FLOAT_EQ(o->GetComponent<RectTransform>()->AnchoredPosition().y, c.y) << c.width << "x" << c.height;
    }
    // Follows the screen when it changes.
    auto* o = scene.FindByName("panel");
    Device::SetScreenSize(1080, 2160);
    scene.Update(0.016f);
    EXPECT_FLOAT_EQ(o->GetComponent<RectTransform>()->AnchoredPosition().y, -5);
}

TEST_F(WidgetsTest, BackgroundScalerSpansTheWidthAtItsHeight)
{
    Device::SetScreenSize(1000, 500);
    auto* o = scene.Instantiate(Template{"bg", [](SceneObject& root) {
        root.AddComponent<BackgroundScaler>()->backgroundHeight = 10;
    }});
    // The width is the height times the aspect: 10 * 1000 / 500 = 20. On the square screen further
    // down it is 10.
    EXPECT_EQ(o->GetTransform().LocalScale(), glm::vec3(20, 10, 1));
    Device::SetScreenSize(500, 500);
    scene.Update(0.016f);
    EXPECT_EQ(o->GetTransform().LocalScale(), glm::vec3(10, 10, 1));
}

TEST_F(WidgetsTest, PlatformSpecificRemovesItsObjectElsewhere)
{
    Device::SetPlatform(RuntimePlatform::LINUX);
    auto make = [&](std::vector<RuntimePlatform> platforms) {
        return scene.Instantiate(Template{"only", [platforms](SceneObject& root) {
            root.AddComponent<PlatformSpecific>()->platforms = platforms;
        }});
    };
    // A Ref turns false once its object is destroyed. A plain pointer would dangle after the frame
    // and could not be tested.
    Ref<SceneObject> kept = make({RuntimePlatform::ANDROID, RuntimePlatform::LINUX});
    Ref<SceneObject> removed = make({RuntimePlatform::IOS});
    scene.Update(0.016f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(removed);
}

TEST_F(WidgetsTest, DelayedSceneLoaderAsksOnceAfterItsDelay)
{
    SceneLoader::Register("Game", [](Scene& s) { s.CreateObject("GameRoot"); });
    auto* loader = scene.CreateObject("loader")->AddComponent<DelayedSceneLoader>();
    loader->sceneToLoad = "Game";
    loader->delay = 0.5f;
    // 0.3 s is short of the 0.5 s delay; the second step brings it to 0.6 s.
    scene.Update(0.3f);
    EXPECT_FALSE(loader->IsLoadingScene());
    scene.Update(0.3f);
    EXPECT_TRUE(loader->IsLoadingScene());
    // Kept so that the next frame can show that it is still the same operation and no second load
    // was asked for.
    auto operation = loader->Operation();
    scene.Update(0.3f);
    EXPECT_EQ(loader->Operation(), operation) << "asked only once";
    // Asking for a load does not yet change the scene. ApplyPending runs the registered builder,
    // and GameRoot exists only after it.
    EXPECT_TRUE(SceneLoader::ApplyPending(scene));
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(scene.FindByName("GameRoot"), nullptr);

    // No delay: asks on its first frame.
    Scene other;
    auto* instant = other.CreateObject("loader")->AddComponent<DelayedSceneLoader>();
    instant->sceneToLoad = "Game";
    other.Update(0.016f);
    EXPECT_TRUE(instant->IsLoadingScene());
}

TEST_F(WidgetsTest, DisableableButtonOwnsTheButtonsAvailabilityAndIndicatorsShowSwitches)
{
    auto* o = scene.Instantiate(Template{"sound", [](SceneObject& root) {
        RectTransform::Of(root);
        root.AddComponent<Image>();
        root.AddComponent<Button>();
        // Set in the callback so that the button is already blocked when Instantiate returns.
        root.AddComponent<DisableableButton>()->isEnabled = false;
        root.AddComponent<Switch>();
        root.AddComponent<ColorEnabledIndicator>();
    }});
    auto* button = o->GetComponent<Button>();
    auto* own = o->GetComponent<DisableableButton>();
    EXPECT_FALSE(button->IsInteractable());
    // One call changes both the component's own flag and the Button's availability, which keeps
    // the two in step.
    own->SetEnabled(true);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(own->isEnabled);

    auto* indicator = o->GetComponent<ColorEnabledIndicator>();
    auto* sw = o->GetComponent<Switch>();
    // The indicator follows the switch and not the DisableableButton on the same object, so the
    // call above has no effect on its colour.
    indicator->enableable = sw;
    indicator->enabledColor = {0, 1, 0, 1};
    indicator->disabledColor = {1, 0, 0, 1};
    indicator->Refresh();
    EXPECT_EQ(o->GetComponent<Image>()->color, glm::vec4(0, 1, 0, 1));
    sw->ToggleEnabled();
    // No frame runs in this test, so the new state is shown by calling Refresh.
    indicator->Refresh();
    EXPECT_EQ(o->GetComponent<Image>()->color, glm::vec4(1, 0, 0, 1));
}
