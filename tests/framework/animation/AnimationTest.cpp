/*
 * Runs the animation components in a small scene with fixed time steps and checks the pose, the
 * state and what is left of the object afterwards. Build makes the object with its animation
 * already configured, Run or scene.Update moves time on, and the weak references tell whether the
 * object or the component has been destroyed. Most times are multiples of a quarter second, which
 * floats hold exactly, so loops and delays end on the expected step.
 */
#include "framework/animation/ColorAnimation.h"
#include "framework/animation/DestroyConditionally.h"
#include "framework/animation/RemoveAnimation.h"
#include "framework/animation/RotationAnimation.h"
#include "framework/animation/ScaleAnimation.h"
#include "framework/animation/TranslationAnimation.h"

#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Quillon::Animation;
using Engine::SceneObject;

namespace {

// Holds one animated object at a time. The plain pointer is for reading the pose while the object
// lives, and ref is for asking whether it still does.
class AnimationTest : public ::testing::Test {
protected:
    // Builds the object through a template, as the game does, so the fields are set before the component wakes.
    template <typename T>
    T* Build(const std::function<void(T&)>& configure, const std::function<void(SceneObject&)>& before = {})
    {
        // Set inside the template's function, which captures local variables by reference. It
        // therefore has to run during Instantiate, before this method returns.
        T* made = nullptr;
        object = scene.Instantiate(Engine::Template{"animated", [&](SceneObject& root) {
                                                        // Runs ahead of AddComponent, so a start position,
                                                        // colour or RectTransform is in place when the
                                                        // animation is added.
                                                        if (before) before(root);
                                                        made = root.AddComponent<T>();
                                                        configure(*made);
                                                    }});
        ref = object;
        return made;
    }
    // Updates until the steps add up to at least the given time. Run(1.25f) makes five updates,
    // but a time that is no multiple of the step overshoots: Run(0.3f) makes two and advances 0.5
    // seconds.
    void Run(float seconds, float step = 0.25f)
    {
        for (float t = 0.0f; t < seconds; t += step) scene.Update(step);
    }
    // Follows the plain pointer, so it may be called only while the object exists.
    glm::vec3 Scale() const { return object->GetTransform().LocalScale(); }

    Engine::Scene scene;
    SceneObject* object = nullptr;
    // Turns false once the object is destroyed, which the plain pointer cannot show.
    Engine::Ref<SceneObject> ref;
};

// A scale animation of x from 0 to 10 over one second: the x scale reads the curve value times ten.
void XScaleZeroToTen(ScaleAnimation& a)
{
    a.applyToX = true;
    a.zeroValue = 0.0f;
    a.oneValue = 10.0f;
}

TEST_F(AnimationTest, EndlessLoopsRepeatAndNeverEnd)
{
    auto* animation = Build<ScaleAnimation>([](ScaleAnimation& a) {
        XScaleZeroToTen(a);
        // Zero loops means endless. The end action is set all the same, so that an unwanted end
        // would be visible as a deactivated object.
        a.loops = 0;
        a.endAction = AnimationEndAction::DEACTIVATE_GAME_OBJECT;
    });
    Run(1.25f);
    EXPECT_FLOAT_EQ(Scale().x, 2.5f);
    // A hundred whole loops later the animation is again a quarter of the way through, so the
    // scale reads 2.5 as before.
    Run(100.0f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(animation->GetState(), LoopableAnimation::State::ACTIVE);
    EXPECT_FLOAT_EQ(Scale().x, 2.5f);
}

TEST_F(AnimationTest, TwoLoopsEndWithTheCurveValueAtOneAndTheEndAction)
{
    Build<ScaleAnimation>([](ScaleAnimation& a) {
        XScaleZeroToTen(a);
        a.loops = 2;
        // The curve ends at 0.8 and not at 1, so the final scale of 8 shows that the end pose
        // comes from the curve and not directly from oneValue.
        a.curve = Engine::KeyframeCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f, 0.0f}};
        a.endAction = AnimationEndAction::DEACTIVATE_GAME_OBJECT;
    });
    Run(1.75f);
    EXPECT_TRUE(object->ActiveSelf());
    // Completes the second loop at 2.0 seconds. The last pose is written even though the object is
    // deactivated in the same update.
    scene.Update(0.25f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale().x, 8.0f);
}

// An end action and what should be left after it. The active and enabled flags are checked only
// where the object or component still exists.
struct EndCase {
    AnimationEndAction action;
    bool objectRemains;
    bool objectActive;
    bool componentRemains;
    bool componentEnabled;
};

class EndActionTest : public AnimationTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndActionTest, RunsOnceWhenTheLastLoopAndLingerAreOver)
{
    auto* animation = Build<ScaleAnimation>([](ScaleAnimation& a) {
        XScaleZeroToTen(a);
        a.loops = 1;
        a.delay = 0.25f;
        a.linger = 0.5f;
        a.endAction = GetParam().action;
    });
    // The component needs its own weak reference, as one action destroys it and leaves the object
    // alive.
    Engine::Ref<ScaleAnimation> component(animation);
    Run(1.5f); // delay + loop + all but the last step of the linger
    EXPECT_TRUE(component && component->IsEnabled() && object->ActiveSelf());
    // Reaches 0.25 + 1.0 + 0.5 = 1.75 seconds, when delay, loop and linger are all over.
    scene.Update(0.25f);
    EXPECT_EQ(bool(ref), GetParam().objectRemains);
    // The plain pointer dangles after the object is destroyed, so it is used only behind this
    // check.
    if (ref) {
        EXPECT_EQ(object->ActiveSelf(), GetParam().objectActive);
    }
    EXPECT_EQ(bool(component), GetParam().componentRemains);
    if (component) {
        EXPECT_EQ(component->IsEnabled(), GetParam().componentEnabled);
        // A component that survives has stopped, even where the action is NONE and nothing else
        // changed.
        EXPECT_EQ(component->GetState(), LoopableAnimation::State::INACTIVE);
    }
}

// Destroying the object takes the component with it. Deactivating the object leaves the
// component's own enabled flag on, which separates that case from DISABLE_COMPONENT.
INSTANTIATE_TEST_SUITE_P(Actions, EndActionTest,
                         ::testing::Values(EndCase{AnimationEndAction::NONE, true, true, true, true},
                                           EndCase{AnimationEndAction::DESTROY_GAME_OBJECT, false, false, false, false},
                                           EndCase{AnimationEndAction::DESTROY_COMPONENT, true, true, false, false},
                                           EndCase{AnimationEndAction::DEACTIVATE_GAME_OBJECT, true, false, true, true},
                                           EndCase{AnimationEndAction::DISABLE_COMPONENT, true, true, true, false}));

TEST_F(AnimationTest, PauseKeepsThePoseAndResumeContinues)
{
    auto* animation = Build<ScaleAnimation>([](ScaleAnimation& a) {
        XScaleZeroToTen(a);
        a.loops = 1;
    });
    Run(0.5f);
    animation->Pause();
    // Time passed while paused does not count: the scale stays at 5, and a quarter second after
    // resuming it is 7.5.
    Run(2.0f);
    EXPECT_FLOAT_EQ(Scale().x, 5.0f);
    animation->Resume();
    scene.Update(0.25f);
    EXPECT_FLOAT_EQ(Scale().x, 7.5f);
}

TEST_F(AnimationTest, AnInactiveStartWaitsForRestartWhichAppliesAtOnceOnlyWhenAsked)
{
    auto* animation = Build<ScaleAnimation>([](ScaleAnimation& a) {
        XScaleZeroToTen(a);
        // Differs from the untouched scale of 1, so the test can tell whether the start pose has
        // been applied.
        a.zeroValue = 3.0f;
        a.loops = 1;
        a.initialState = LoopableAnimation::State::INACTIVE;
    });
    Run(1.0f);
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);

    animation->Restart(false);
    EXPECT_FLOAT_EQ(Scale().x, 1.0f);
    // An update of zero length applies the pose without advancing, so the scale is exactly the
    // zero value.
    scene.Update(0.0f);
    EXPECT_FLOAT_EQ(Scale().x, 3.0f);

    Run(0.5f);
    // Half a second in, the scale is 3 + 0.5 * 7 = 6.5. Restarting with true puts it back to 3
    // without waiting for an update.
    animation->Restart(true);
    EXPECT_FLOAT_EQ(Scale().x, 3.0f);
    EXPECT_EQ(animation->GetState(), LoopableAnimation::State::ACTIVE);
}

TEST_F(AnimationTest, ARelativeTranslationMovesFromItsStartAndLeavesOtherAxesToOthers)
{
    Build<TranslationAnimation>(
        [](TranslationAnimation& a) {
            a.applyToX = true;
            // Values are added to the position the object started with: x goes from 5 + 0 to 5 +
            // 20 and reads 15 halfway.
            a.relativeValues = true;
            a.zeroValue = 0.0f;
            a.oneValue = 20.0f;
            a.loops = 1;
        },
        [](SceneObject& root) { root.GetTransform().SetLocalPosition({5.0f, 1.0f, 2.0f}); });
    Run(0.5f);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().x, 15.0f);
    // Changes y and z from outside in mid-animation. They must keep these values to the end, since
    // only x is animated.
    object->GetTransform().SetLocalPosition({15.0f, 7.0f, 3.0f});
    Run(0.5f);
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(25.0f, 7.0f, 3.0f));
}

TEST_F(AnimationTest, ATranslationOfAnInterfaceElementMovesItsAnchoredPosition)
{
    Build<TranslationAnimation>(
        [](TranslationAnimation& a) {
            a.applyToY = true;
            a.zeroValue = -100.0f;
            a.oneValue = 100.0f;
            a.loops = 1;
        },
        [](SceneObject& root) {
            auto& rect = Engine::UI::RectTransform::Of(root);
            rect.SetAnchoredPosition({30.0f, 0.0f});
        });
    // A quarter of the way from -100 to 100 is -50. The x of 30 is not animated and stays.
    Run(0.25f);
    auto* rect = object->GetComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30.0f, -50.0f));
}

TEST_F(AnimationTest, ARotationKeepsTheOtherAxesAtTheirStartAngles)
{
    Build<RotationAnimation>(
        [](RotationAnimation& a) {
            a.applyToZ = true;
            a.zeroValue = 0.0f;
            a.oneValue = 90.0f;
            a.loops = 0;
        },
        [](SceneObject& root) { root.GetTransform().SetLocalEulerAngles({10.0f, 30.0f, 0.0f}); });
    // Overwrites the angles after creation. The animation puts x and y back to the 10 and 30 it
    // started with, unlike a translation, which leaves the other axes as it finds them.
    object->GetTransform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
    Run(0.5f);
    glm::vec3 euler = object->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 30.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 45.0f, 1e-3f);
}

TEST_F(AnimationTest, AColourFadesFromItsColourAtCreation)
{
    Build<ColorAnimation>(
        [](ColorAnimation& a) {
            a.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
            a.loops = 1;
        },
        [](SceneObject& root) {
            Engine::UI::RectTransform::Of(root);
            root.AddComponent<Engine::UI::Image>()->color = {1.0f, 1.0f, 1.0f, 1.0f};
        });
    Run(0.5f);
    // Halfway between white and the end colour. Blue is 1 at both ends and does not change, while
    // alpha fades along with red and green.
    EXPECT_EQ(object->GetComponent<Engine::UI::Image>()->Color(), glm::vec4(0.5f, 0.5f, 1.0f, 0.5f));
}

TEST_F(AnimationTest, InvalidTimingFailsWhenTheTimerIsMade)
{
    // Building with a zero duration goes through. The error comes with the first update.
    Build<ScaleAnimation>([](ScaleAnimation& a) { a.duration = 0.0f; });
    try {
        scene.Update(0.1f);
        // Reached only if the update did not throw, and makes the test fail in that case.
        FAIL();
    } catch (const Engine::ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "Invalid duration: 0");
    }
}

// RemoveAnimation

struct RemoveCase {
    // This case has no active or enabled flags, because the test checks only whether the object
    // and the component still exist.
    AnimationEndAction action;
    bool objectRemains;
    bool componentRemains;
};

class RemoveAnimationTest : public AnimationTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveAnimationTest, ShrinksUniformlyToNothingThenCarriesOutOnlyTheRemovals)
{
    auto* remove = Build<RemoveAnimation>(
        [](RemoveAnimation& r) {
            r.curve.duration = 1.0f;
            r.curve.linger = 0.25f;
            r.endAction = GetParam().action;
        },
        [](SceneObject& root) { root.GetTransform().SetLocalScale({2.0f, 3.0f, 4.0f}); });
    Engine::Ref<RemoveAnimation> component(remove);
    scene.Update(0.25f);
    EXPECT_EQ(Scale(), glm::vec3(2.0f, 3.0f, 4.0f)); // nothing before Remove
    remove->Remove();
    scene.Update(0.5f);
    // All axes get the same value although they started at 2, 3 and 4. It is half of the starting
    // x of 2 at half the duration.
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    scene.Update(0.5f);
    EXPECT_EQ(Scale(), glm::vec3(0.0f));
    // The scale has reached zero, but the linger of 0.25 seconds still holds back the end action.
    EXPECT_TRUE(ref && component);
    scene.Update(0.25f);
    EXPECT_EQ(bool(ref), GetParam().objectRemains);
    EXPECT_EQ(bool(component), GetParam().componentRemains);
    if (component) {
        EXPECT_FALSE(component->IsRemoving());
    }
}

// Only the two destroying actions take effect. With the others both the object and the component
// remain, and the component reports that it is no longer removing.
INSTANTIATE_TEST_SUITE_P(Actions, RemoveAnimationTest,
                         ::testing::Values(RemoveCase{AnimationEndAction::DESTROY_GAME_OBJECT, false, false},
                                           RemoveCase{AnimationEndAction::DESTROY_COMPONENT, true, false},
                                           RemoveCase{AnimationEndAction::NONE, true, true},
                                           RemoveCase{AnimationEndAction::DEACTIVATE_GAME_OBJECT, true, true},
                                           RemoveCase{AnimationEndAction::DISABLE_COMPONENT, true, true}));

// DestroyConditionally

class Marker : public DestroyConditionally {
public:
    // Static, so that a test can choose the answer before the object and its Marker exist.
    static bool shown;

protected:
    bool ShouldBeDisplayed() override { return shown; }
};
bool Marker::shown = true;

class DestroyConditionallyTest : public AnimationTest {
protected:
    // The flag outlives each test, so it is set back before the next one.
    void SetUp() override { Marker::shown = true; }
    // Puts a one-second shrink from 1 to 0 and a Marker on the same object, with the start state
    // and end action left to the test. If the setup is refused, the exception leaves through
    // Instantiate and object and ref are not assigned.
    void BuildMarker(LoopableAnimation::State initial, AnimationEndAction action)
    {
        object = scene.Instantiate(Engine::Template{"marker", [&](SceneObject& root) {
                                                        auto* a = root.AddComponent<ScaleAnimation>();
                                                        a->applyToX = a->applyToY = a->applyToZ = true;
                                                        a->zeroValue = 1.0f;
                                                        a->oneValue = 0.0f;
                                                        a->loops = 1;
                                                        a->initialState = initial;
                                                        a->endAction = action;
                                                        root.AddComponent<Marker>();
                                                    }});
        ref = object;
    }
};

TEST_F(DestroyConditionallyTest, AMisconfiguredAnimationIsRefused)
{
    // Each pair breaks one of the two requirements and meets the other, so both are checked
    // separately though they share one message.
    for (auto [state, action] : {std::pair{LoopableAnimation::State::ACTIVE, AnimationEndAction::DESTROY_GAME_OBJECT},
                                 std::pair{LoopableAnimation::State::INACTIVE, AnimationEndAction::NONE}}) {
        try {
            BuildMarker(state, action);
            FAIL();
        } catch (const Engine::ProgrammingError& e) {
            EXPECT_STREQ(e.what(),
                         "The animation for marker should start as inactive and destroy the game object when it ends");
        }
    }
}

TEST_F(DestroyConditionallyTest, NotToBeShownAtCreationItGoesWithoutAnimation)
{
    Marker::shown = false;
    BuildMarker(LoopableAnimation::State::INACTIVE, AnimationEndAction::DESTROY_GAME_OBJECT);
    // The decision is made during creation, before any update has run.
    EXPECT_EQ(object->GetComponent<Marker>()->GetState(), DestroyConditionally::State::DESTROYING);
    // A quarter second is too short for the one-second shrink, so the object cannot have gone by
    // way of the animation.
    scene.Update(0.25f);
    EXPECT_FALSE(ref);
}

TEST_F(DestroyConditionallyTest, WhenTheConditionTurnsItPlaysTheAnimationThenGoes)
{
    BuildMarker(LoopableAnimation::State::INACTIVE, AnimationEndAction::DESTROY_GAME_OBJECT);
    // While the condition holds, the inactive animation does not touch the scale.
    Run(1.0f);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    Marker::shown = false;
    scene.Update(0.25f); // the condition is seen; the animation starts on the next frame
    Marker::shown = true; // never back to displayed
    scene.Update(0.5f);
    // Half of the shrink is done after 0.5 seconds, so the 0.25 seconds of the frame that saw the
    // condition are not counted.
    EXPECT_EQ(Scale(), glm::vec3(0.5f));
    EXPECT_EQ(object->GetComponent<Marker>()->GetState(), DestroyConditionally::State::DESTROYING);
    // Completes the one-second shrink, and the animation's own end action then destroys the
    // object.
    scene.Update(0.5f);
    EXPECT_FALSE(ref);
}

} // namespace
