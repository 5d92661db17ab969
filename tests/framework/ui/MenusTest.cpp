/*
 * Drives Menus frame by frame and checks what a transition does to its two menus, their buttons
 * and the shared veil image. The fixture builds a small UI tree, a test starts a transition, and
 * Frames then advances the scene so that poses and colours can be compared at known fractions.
 * Transition itself already runs the starting hooks and places the entering menu; the done hooks
 * and the clean-up follow in a later scene update. Menus record their hooks in one global list,
 * which SetUp clears for each test.
 */
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/Menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;
using namespace Quillon::UI::Core;

namespace {

// Shared by all recording menus, so that the order of calls across two menus can be checked as
// well as their number.
std::vector<std::string> hooks;

class RecordingMenu : public Menu {
public:
    void TransitionInStarting() override { hooks.push_back(Name() + " in starting"); }
    void TransitionInDone() override
    {
        hooks.push_back(Name() + " in done");
        // Runs after the entry is recorded, so hooks of a transition started from here are listed
        // behind this one.
        if (onInDone) onInDone();
    }
    void TransitionOutStarting() override { hooks.push_back(Name() + " out starting"); }
    void TransitionOutDone() override { hooks.push_back(Name() + " out done"); }
    std::string Name() const { return GetSceneObject().Name(); }
    std::function<void()> onInDone;
};
class FirstKind : public RecordingMenu {};
class SecondKind : public RecordingMenu {};
// Derives from SecondKind so that a lookup by the base type has two candidates, B and C.
class DerivedSecondKind : public SecondKind {};
// Never added to the tree; it exists for the lookup that must fail.
class UnusedKind : public RecordingMenu {};

TransformationDefinition Slide(float zero, float one, float duration, float delay = 0.0f)
{
    TransformationDefinition d;
    d.type = TransformationType::POSITION;
    d.applyToX = true;
    d.scaledPositions = true;
    d.zeroValue = zero;
    d.oneValue = one;
    d.curve.duration = duration;
    d.curve.delay = delay;
    return d;
}

// The leaving menu moves from its resting place to leavingTo, and the entering one from
// enteringFrom to rest. Both take the same duration, so neither side has to wait for the other.
std::shared_ptr<MenuTransitionDefinition> Definition(float leavingTo, float enteringFrom, float duration)
{
    auto def = std::make_shared<MenuTransitionDefinition>();
    def->origin.transformations = {Slide(0.0f, leavingTo, duration)};
    def->destination.transformations = {Slide(enteringFrom, 0.0f, duration)};
    return def;
}

// The two colours differ in each channel, alpha included, so a mix-up or a wrong blend shows up in
// the comparison.
const glm::vec4 DEFAULT_VEIL{0.1f, 0.2f, 0.3f, 0.8f};
const glm::vec4 CUSTOM_VEIL{0.9f, 0.5f, 0.1f, 0.6f};

} // namespace

// Menus on an 800 x 600 rectangle with four screens: plain A, veiled B (own colour), veiled C (default colour),
// plain D. Each screen has a normal button and one switched off by its DisableableButton.
class MenusTest : public ::testing::Test {
public:
    void SetUp() override
    {
        hooks.clear();
        auto* eventObject = scene.CreateObject("EventSystem");
        events = eventObject->AddComponent<EventSystem>();
        events->SetSource(&queue);
        defaultTransition = Definition(-1.0f, 1.0f, 1.0f);
        // Gives each test the standard tree; a test that needs another configuration calls Build
        // again, which replaces it.
        Build([](Menus&) {});
    }

    // Replaces the whole UI tree. The configure callback runs last inside the template, so it can
    // override the defaults and use the new menu pointers, and its changes are in place before
    // Menus checks its configuration at start.
    void Build(const std::function<void(Menus&)>& configure)
    {
        // The old tree has to go at once, so that its menus and back buttons do not live on beside
        // the new ones.
        if (root) scene.Destroy(root, DestroyMode::IMMEDIATE);
        // Instantiate may throw, as the configuration test expects. Clearing the pointer first
        // keeps the next Build from destroying the old tree a second time.
        root = nullptr;
        root = scene.Instantiate(Template{"UI", [&](SceneObject& ui) {
            auto& rect = RectTransform::Of(ui);
            rect.sizeDelta = {800, 600};
            auto* veilObject = ui.CreateChild("Veil");
            RectTransform::Of(*veilObject);
            veil = veilObject->AddComponent<Image>();
            a = AddMenu<FirstKind>(ui, "A", false);
            b = AddMenu<SecondKind>(ui, "B", true);
            b->hasCustomVeilColor = true;
            b->customVeilColor = CUSTOM_VEIL;
            c = AddMenu<DerivedSecondKind>(ui, "C", true);
            d = AddMenu<RecordingMenu>(ui, "D", false);
            menus = ui.AddComponent<Menus>();
            menus->veil = veil;
            menus->veilColor = DEFAULT_VEIL;
            menus->currentMenu = a;
            menus->defaultTransition = defaultTransition;
            configure(*menus);
        }});
    }

    // Adds a full-size menu with two buttons. NormalButton and OffButton find these by child
    // index, so the normal one must be created first.
    template <typename T> T* AddMenu(SceneObject& parent, const std::string& name, bool wantsVeil)
    {
        auto* o = parent.CreateChild(name);
        RectTransform::Of(*o).Stretch();
        auto* menu = o->AddComponent<T>();
        menu->veil = wantsVeil;
        auto* normal = o->CreateChild(name + "-button");
        RectTransform::Of(*normal);
        normal->AddComponent<Image>();
        auto* button = normal->AddComponent<Button>();
        // The normal button doubles as the back button, which is what the back key test counts
        // clicks on.
        menu->optionalBackButton = button;
        auto* off = o->CreateChild(name + "-off");
        RectTransform::Of(*off);
        off->AddComponent<Button>();
        off->AddComponent<DisableableButton>()->isEnabled = false;
        return menu;
    }

    static Button* NormalButton(Menu* m) { return m->GetSceneObject().Child(0)->GetComponent<Button>(); }
    static Button* OffButton(Menu* m) { return m->GetSceneObject().Child(1)->GetComponent<Button>(); }
    // The veil is shown and hidden through its scale, not by deactivating its object, so a scale
    // of one means visible.
    bool VeilShown() const { return veil->GetSceneObject().GetTransform().LocalScale() == glm::vec3(1.0f); }
    // The default step is an exact binary fraction: four frames make up precisely the 1 s of the
    // usual definition, and two are its midpoint.
    void Frames(int n, float dt = 0.25f)
    {
        for (int i = 0; i < n; ++i) scene.Update(dt);
    }
    static void ExpectColor(const glm::vec4& actual, const glm::vec4& expected)
    {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "channel " << i;
    }
    static glm::vec4 WithAlpha(glm::vec4 c, float alpha)
    {
        c.w = alpha;
        return c;
    }

    // The scene owns the objects behind the raw pointers below. Those from root to d go stale
    // whenever Build runs, so tests must read them again afterwards.
    Scene scene;
    InputQueue queue;
    EventSystem* events = nullptr;
    SceneObject* root = nullptr;
    Menus* menus = nullptr;
    Image* veil = nullptr;
    RecordingMenu *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    std::shared_ptr<MenuTransitionDefinition> defaultTransition;
};

TEST_F(MenusTest, StartShowsOnlyTheInitialMenuWithItsVeil)
{
    ASSERT_EQ(menus->AllMenus().size(), 4u);
    // The list follows the order in which the menus were added to the tree, and the type lookup
    // depends on that order.
    EXPECT_EQ(menus->AllMenus()[0].Get(), a);
    EXPECT_EQ(menus->AllMenus()[3].Get(), d);
    EXPECT_EQ(b->menus.Get(), menus);
    EXPECT_TRUE(a->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(VeilShown());
    // With an unveiled first menu all four channels are zero, not just the alpha.
    ExpectColor(veil->color, glm::vec4(0.0f));

    Build([this](Menus& m) { m.currentMenu = b; });
    EXPECT_TRUE(VeilShown());
    ExpectColor(veil->color, CUSTOM_VEIL);
    EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
    EXPECT_EQ(menus->OriginMenu(), nullptr);
}

TEST_F(MenusTest, GetFindsTheFirstMenuOfTheTypeOrDerivedAndFailsWithoutOne)
{
    // C would match too, since its type derives from SecondKind, but B comes first in the list.
    EXPECT_EQ(&menus->Get<SecondKind>(), b);
    EXPECT_EQ(&menus->Get<DerivedSecondKind>(), c);
    EXPECT_THROW(menus->Get<UnusedKind>(), ProgrammingError);
}

TEST_F(MenusTest, ConfigurationFaultsFailAtStart)
{
    // Each callback takes away one required reference after Build has set it, and the error comes
    // out of Build itself.
    EXPECT_THROW(Build([](Menus& m) { m.veil.Reset(); }), ProgrammingError);
    EXPECT_THROW(Build([](Menus& m) { m.currentMenu.Reset(); }), ProgrammingError);
    EXPECT_THROW(Build([](Menus& m) { m.defaultTransition.reset(); }), ProgrammingError);
}

TEST_F(MenusTest, ATransitionRunsTheHooksInOrderAndSwitchesButtonsOffUntilItsEnd)
{
    EXPECT_TRUE(NormalButton(a)->IsInteractable());
    EXPECT_FALSE(OffButton(a)->IsInteractable());

    menus->Transition<SecondKind>();
    // Both starting hooks have run by the time Transition returns, the leaving menu's first,
    // without a frame in between.
    EXPECT_EQ(hooks, (std::vector<std::string>{"A out starting", "B in starting"}));
    // The target counts as current from the start of the transition, not from its end.
    EXPECT_EQ(menus->CurrentMenu(), b);
    EXPECT_TRUE(b->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(NormalButton(a)->IsInteractable());
    EXPECT_FALSE(NormalButton(b)->IsInteractable());
    // The entering menu starts at its first pose (a full canvas width to the right); the leaving one waits.
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, 800.0f);
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 0.0f);

    Frames(2);
    // Half of the 1 s has passed, so each menu has covered half of its 800 units.
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, -400.0f);
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, 400.0f);
    EXPECT_EQ(hooks.size(), 2u);
    EXPECT_TRUE(menus->IsTransitioning());

    Frames(2);
    EXPECT_EQ(hooks, (std::vector<std::string>{"A out starting", "B in starting", "A out done", "B in done"}));
    EXPECT_FALSE(menus->IsTransitioning());
    EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(NormalButton(b)->IsInteractable());
    EXPECT_FALSE(OffButton(b)->IsInteractable()) << "its own switch keeps it off";
    EXPECT_FALSE(NormalButton(a)->IsInteractable()) << "the menu left keeps its buttons off";
    // Both poses are reset at the end, including that of the hidden A, which would otherwise stay
    // 800 units to the left and show up there when it returns.
    for (Menu* m : {static_cast<Menu*>(a), static_cast<Menu*>(b)}) {
        EXPECT_EQ(m->GetTransform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(m->GetTransform().LocalScale(), glm::vec3(1.0f));
    }

    // Coming back to A switches its buttons on again at the end.
    menus->TransitionToPrevious();
    Frames(4);
    EXPECT_EQ(menus->CurrentMenu(), a);
    EXPECT_TRUE(NormalButton(a)->IsInteractable());
    EXPECT_FALSE(OffButton(a)->IsInteractable());
}

TEST_F(MenusTest, ATransitionToTheCurrentMenuOrToNoPreviousDoesNothing)
{
    // No transition has run yet, so there is no origin to go back to.
    menus->TransitionToPrevious();
    menus->Transition(*a);
    EXPECT_TRUE(hooks.empty());
    EXPECT_FALSE(menus->IsTransitioning());
    EXPECT_TRUE(NormalButton(a)->IsInteractable());
    EXPECT_EQ(menus->OriginMenu(), nullptr);
}

TEST_F(MenusTest, TransitionToPreviousSwapsBetweenTheSameTwoMenus)
{
    menus->Transition(*b);
    Frames(4);
    menus->Transition(*c);
    Frames(4);
    // Only one step is remembered. After B to C this returns to B, and the next call returns to C;
    // A is not reached again.
    menus->TransitionToPrevious();
    Frames(4);
    EXPECT_EQ(menus->CurrentMenu(), b);
    menus->TransitionToPrevious();
    Frames(4);
    EXPECT_EQ(menus->CurrentMenu(), c);
}

TEST_F(MenusTest, AZeroLengthTransitionEndsOnTheFirstFrame)
{
    auto empty = std::make_shared<MenuTransitionDefinition>();
    EXPECT_EQ(empty->GetTotalDuration(), 0.0f);
    EXPECT_FALSE(empty->CreateOptionalVeilTimer().has_value());
    // A definition passed here is used for this one transition in place of the default.
    menus->Transition(*b, empty.get());
    // Even without anything to animate, the end waits for the next scene update, so callers see
    // the same sequence as for a long transition.
    EXPECT_TRUE(menus->IsTransitioning());
    Frames(1, 0.016f);
    EXPECT_FALSE(menus->IsTransitioning());
    // There was no veil timer to fade the colour, so the end of the transition must set the final
    // value itself.
    ExpectColor(veil->color, CUSTOM_VEIL);
    EXPECT_TRUE(VeilShown());
    EXPECT_EQ(hooks.back(), "B in done");
}

TEST_F(MenusTest, TheVeilFadesInOutAcrossAndStaysAwayBetweenUnveiledMenus)
{
    // Into a veiled menu: shown at once, transparent, fading up to its colour.
    menus->Transition(*b);
    EXPECT_EQ(menus->GetState(), Menus::State::ACTIVE_VEIL_IN);
    EXPECT_TRUE(VeilShown());
    Frames(2);
    // Only alpha fades, here to half of 0.6; the red, green and blue values are those of the
    // target from the start.
    ExpectColor(veil->color, WithAlpha(CUSTOM_VEIL, CUSTOM_VEIL.w / 2));
    Frames(2);
    ExpectColor(veil->color, CUSTOM_VEIL);

    // Between two veiled menus: from one colour to the other.
    menus->Transition(*c);
    // The state says that the veil's visibility does not change; its colour still blends.
    EXPECT_EQ(menus->GetState(), Menus::State::ACTIVE_VEIL_UNCHANGED);
    Frames(2);
    // All four channels are blended, so alpha is at (0.6 + 0.8) / 2 = 0.7.
    ExpectColor(veil->color, (CUSTOM_VEIL + DEFAULT_VEIL) / 2.0f);
    Frames(2);
    ExpectColor(veil->color, DEFAULT_VEIL);

    // Out of a veiled menu: fades to transparent and disappears only at the end.
    menus->Transition(*d);
    EXPECT_EQ(menus->GetState(), Menus::State::ACTIVE_VEIL_OUT);
    Frames(3);
    EXPECT_TRUE(VeilShown());
    // Three of four frames are done, which leaves a quarter of the 0.8 alpha, or 0.2.
    ExpectColor(veil->color, WithAlpha(DEFAULT_VEIL, DEFAULT_VEIL.w / 4));
    Frames(1);
    EXPECT_FALSE(VeilShown());
    ExpectColor(veil->color, WithAlpha(DEFAULT_VEIL, 0.0f));

    // Between two unveiled menus it stays hidden and transparent.
    menus->Transition(*a);
    EXPECT_EQ(menus->GetState(), Menus::State::ACTIVE_VEIL_UNCHANGED);
    Frames(2);
    EXPECT_FALSE(VeilShown());
    EXPECT_EQ(veil->color.w, 0.0f);
}

TEST_F(MenusTest, CustomRecordsMatchInOrderForwardOrReversed)
{
    // Each definition is told apart by where it puts the entering menu at the start: forward, the entering side
    // starts at its destination's zero value; reversed, at the origin side's one value.
    auto first = Definition(-0.25f, 0.5f, 1.0f);  // forward: +400, reversed: -200
    auto second = Definition(-0.125f, 0.25f, 1.0f); // forward: +200, reversed: -100
    // The records come from a function because they hold menu pointers, and those exist only once
    // Build has created the new tree.
    struct Case {
        const char* name;
        std::function<std::vector<CustomTransitionDefinition>(MenusTest&)> records;
        float enteringStart;
    };
    // A null menu in a record matches any menu, and the flag lets the record also serve the
    // opposite direction, played backwards. The transition under test is A to B throughout.
    const Case cases[] = {
        {"no record: default", [](MenusTest&) { return std::vector<CustomTransitionDefinition>{}; }, 800.0f},
        {"any to any, forward",
         [&](MenusTest&) { return std::vector<CustomTransitionDefinition>{{nullptr, nullptr, false, first}}; },
         400.0f},
        {"exact pair",
         [&](MenusTest& t) { return std::vector<CustomTransitionDefinition>{{t.a, t.b, false, first}}; }, 400.0f},
        {"other pair does not match",
         [&](MenusTest& t) { return std::vector<CustomTransitionDefinition>{{t.c, t.b, false, first}}; }, 800.0f},
        {"reverse of B to A, enabled",
         [&](MenusTest& t) { return std::vector<CustomTransitionDefinition>{{t.b, t.a, true, first}}; }, -200.0f},
        {"reverse of B to A, not enabled",
         [&](MenusTest& t) { return std::vector<CustomTransitionDefinition>{{t.b, t.a, false, first}}; }, 800.0f},
        {"reverse only origin B (into B from anywhere)",
         [&](MenusTest& t) { return std::vector<CustomTransitionDefinition>{{t.b, nullptr, true, first}}; },
         -200.0f},
        {"an earlier record wins",
         [&](MenusTest& t) {
             // The first record needs C as origin and fails. The second, reversed, leads from
             // anywhere into B and matches, giving -0.25 * 800 = -200. The third would match as
             // well and give 200, but is not reached.
             return std::vector<CustomTransitionDefinition>{{t.c, nullptr, false, second}, {t.b, nullptr, true, first},
                                                            {nullptr, t.b, false, second}};
         },
         -200.0f},
        {"forward before reverse within one record",
         [&](MenusTest&) { return std::vector<CustomTransitionDefinition>{{nullptr, nullptr, true, second}}; },
         200.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback runs when the new menus exist, so the records point at this tree and not at
        // the previous one.
        Build([&](Menus& m) { m.customTransitions = c.records(*this); });
        menus->Transition(*b);
        // No frame is needed, because Transition already puts the entering menu at its first pose.
        EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, c.enteringStart);
    }
}

TEST_F(MenusTest, AReversedTransitionPlaysBothSidesBackwardsAndEndsTogether)
{
    auto def = std::make_shared<MenuTransitionDefinition>();
    // The two sides last 0.5 s and 1 s, so playing them backwards requires lining up their ends.
    def->origin.transformations = {Slide(0.0f, -1.0f, 0.5f)};
    def->destination.transformations = {Slide(1.0f, 0.0f, 1.0f)};
    Build([&](Menus& m) { m.customTransitions = {{b, a, true, def}}; });
    // B to A played backwards from A to B: A leaves as B once entered (back to the right), B enters as A once left.
    menus->Transition(*b);
    // B enters by playing the origin side backwards and so starts at that side's end, -1 * 800.
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, -800.0f);
    Frames(1);
    // A leaves by playing the 1 s destination side backwards: a quarter of the way from 0 to 800.
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 200.0f);
    // The shorter side waits out the difference first, so both end at the total of 1 s.
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, -800.0f);
    Frames(2);
    EXPECT_TRUE(menus->IsTransitioning());
    // At 0.75 s, B has waited 0.5 s and moved for 0.25 s of its 0.5 s, so it is halfway back from
    // -800.
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, -400.0f);
    Frames(1);
    EXPECT_FALSE(menus->IsTransitioning());
}

TEST_F(MenusTest, ATransitionReplacedMidwayDropsTheEndOfTheFirst)
{
    menus->Transition(*b);
    Frames(2);
    // Drops the starting hooks of the first transition, so the comparisons below show just what
    // the second one adds.
    hooks.clear();
    menus->Transition(*c);
    EXPECT_EQ(hooks, (std::vector<std::string>{"B out starting", "C in starting"}));
    // The origin is the menu that was being entered, although it had not arrived yet.
    EXPECT_EQ(menus->OriginMenu(), b);
    // The second transition takes its full 1 s from here; the half second already played does not
    // count.
    Frames(4);
    EXPECT_EQ(hooks, (std::vector<std::string>{"B out starting", "C in starting", "B out done", "C in done"}));
    // The abandoned transition's end never ran: A was neither told nor put away.
    EXPECT_TRUE(a->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, -400.0f);
    EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(NormalButton(c)->IsInteractable());
    EXPECT_FALSE(NormalButton(b)->IsInteractable());
}

TEST_F(MenusTest, AHookMayStartTheNextTransition)
{
    // The hook runs while the first transition is ending, so the steps of that ending must not
    // undo what the new transition has just set up.
    b->onInDone = [this] { menus->Transition(*d); };
    menus->Transition(*b);
    Frames(4);
    EXPECT_TRUE(menus->IsTransitioning());
    EXPECT_EQ(menus->CurrentMenu(), d);
    // The first transition's end would normally enable B's buttons, but B is already leaving again
    // and they must stay off.
    EXPECT_FALSE(NormalButton(b)->IsInteractable());
    Frames(4);
    EXPECT_FALSE(menus->IsTransitioning());
    EXPECT_TRUE(NormalButton(d)->IsInteractable());
    EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
}

TEST_F(MenusTest, TheBackKeyClicksTheBackButtonOnlyWhenNoTransitionRuns)
{
    int aBacks = 0, bBacks = 0;
    NormalButton(a)->onClick.AddListener([&] { ++aBacks; });
    NormalButton(b)->onClick.AddListener([&] { ++bBacks; });
    // The key press waits in the queue until the next scene update reads it, so each press is
    // followed by a frame.
    queue.KeyDown(KeyCode::ESCAPE);
    Frames(1);
    EXPECT_EQ(aBacks, 1);

    menus->Transition(*b);
    // The four frames cover the whole 1 s, and the last press arrives on the very frame that
    // finishes the transition.
    for (int i = 0; i < 4; ++i) {
        queue.KeyDown(KeyCode::ESCAPE);
        Frames(1);
    }
    EXPECT_FALSE(menus->IsTransitioning());
    EXPECT_EQ(bBacks, 0) << "ignored during the transition, also on the frame it ended";
    queue.KeyDown(KeyCode::ESCAPE);
    Frames(1);
    EXPECT_EQ(bBacks, 1);

    // A back button that is not interactable is not clicked.
    NormalButton(b)->SetInteractable(false);
    queue.KeyDown(KeyCode::ESCAPE);
    Frames(1);
    EXPECT_EQ(bBacks, 1);
    EXPECT_EQ(aBacks, 1);
}
