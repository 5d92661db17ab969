/*
 * These tests run animations of an object's local position, rotation and scale, from a single
 * definition up to a button that slides in and out. A definition holds the settings; Instantiate
 * binds it to a target, with an optional canvas, a direction and a total time. The result writes
 * the pose through SetProgress, SetStartValues or Update, so the tests feed exact time steps and
 * read the transform back. For the button, showing and hiding are the forward and the reversed run
 * of one definition, driven by the scene's frames.
 */
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MenuTransitionDefinition.h"
#include "framework/ui/TransitionButton.h"
#include "framework/ui/Transformations.h"
#include "framework/ui/TransformationsDefinition.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;
using namespace Quillon::UI::Core;

namespace {

// The value runs from zero at progress 0 to one at progress 1. The axis flags keep their defaults,
// so a test switches on the axes it wants written.
TransformationDefinition Def(TransformationType type, float zero, float one, float duration, float delay = 0.0f,
                             float linger = 0.0f)
{
    TransformationDefinition d;
    d.type = type;
    d.zeroValue = zero;
    d.oneValue = one;
    d.curve.duration = duration;
    d.curve.delay = delay;
    d.curve.linger = linger;
    return d;
}

} // namespace

class TransformationsTest : public ::testing::Test {
protected:
    TransformationsTest()
    {
        canvasObject = scene.CreateObject("Canvas");
        canvas = &RectTransform::Of(*canvasObject);
        canvas->sizeDelta = {800, 600};
        target = scene.CreateObject("Target", canvasObject);
        // The result is not needed: the call is there to give the target its RectTransform.
        RectTransform::Of(*target);
    }
    Transform& T() { return target->GetTransform(); }

    Scene scene;
    SceneObject* canvasObject = nullptr;
    RectTransform* canvas = nullptr;
    SceneObject* target = nullptr;
};

TEST_F(TransformationsTest, PositionsWriteOnlyTheirAxesAndPutZBackToZero)
{
    // Values other than zero on y and z make the difference visible: y keeps its 7, while z goes
    // from 3 to 0 although its flag is not set.
    T().SetLocalPosition({5, 7, 3});
    auto d = Def(TransformationType::POSITION, 10, 20, 1);
    d.applyToX = true;
    auto t = d.Instantiate(*target, nullptr, false, 0);
    t.SetProgress(0.5f);
    EXPECT_EQ(T().LocalPosition(), glm::vec3(15, 7, 0));
    // Curves may overshoot: the value is not clamped.
    t.SetProgress(1.5f);
    // 10 + 1.5 * (20 - 10) = 25.
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 25.0f);
}

TEST_F(TransformationsTest, ScaledPositionsAreFractionsOfTheCanvasAndNeedOne)
{
    // With scaled positions -1 means one whole canvas to the left and down: -1 * 800 and -1 * 600.
    auto d = Def(TransformationType::POSITION, 0, -1, 1);
    d.applyToX = d.applyToY = true;
    d.scaledPositions = true;
    auto t = d.Instantiate(*target, canvas, false, 0);
    t.SetProgress(1.0f);
    EXPECT_EQ(T().LocalPosition(), glm::vec3(-800, -600, 0));

    // The canvas is required as soon as the flag is set, even for a scale, which has no position
    // to work out.
    for (auto type : {TransformationType::POSITION, TransformationType::SCALE}) {
        auto scaled = Def(type, 0, 1, 1);
        scaled.scaledPositions = true;
        // The message is compared as well as the type, which EXPECT_THROW alone would not do.
        try {
            scaled.Instantiate(*target, nullptr, false, 0);
            FAIL() << "expected a failure";
        } catch (const ProgrammingError& e) {
            EXPECT_STREQ(e.what(), "Canvas needs to be passed to Transformation when scaled positions are used");
        }
    }
}

TEST_F(TransformationsTest, RotationAndScaleReplaceOnlyTheChosenComponents)
{
    // Three different scales show that y, whose flag is off, keeps its 3.
    T().SetLocalScale({2, 3, 4});
    auto s = Def(TransformationType::SCALE, 0, 1, 1);
    s.applyToX = s.applyToZ = true;
    s.Instantiate(*target, nullptr, false, 0).SetProgress(0.5f);
    EXPECT_EQ(T().LocalScale(), glm::vec3(0.5f, 3, 0.5f));

    // The tilt about x has to survive a rotation about z. Angles read back from a rotation carry
    // rounding errors, hence the tolerance below.
    T().SetLocalEulerAngles({10, 0, 0});
    auto r = Def(TransformationType::ROTATION, 0, 90, 1);
    r.applyToZ = true;
    r.Instantiate(*target, nullptr, false, 0).SetProgress(1.0f);
    const glm::vec3 e = T().LocalEulerAngles();
    EXPECT_NEAR(e.x, 10.0f, 1e-3f);
    EXPECT_NEAR(e.z, 90.0f, 1e-3f);
}

TEST_F(TransformationsTest, StartValuesApplyAtOnceEvenDuringADelay)
{
    // The delay is 0.5 s and the duration 1 s. SetStartValues writes 0.25 without waiting for the
    // delay, so the target does not show its old pose meanwhile.
    auto d = Def(TransformationType::SCALE, 0.25f, 1, 1, 0.5f);
    d.applyToX = true;
    auto t = d.Instantiate(*target, nullptr, false, 0);
    t.SetStartValues();
    EXPECT_FLOAT_EQ(T().LocalScale().x, 0.25f);
    // Half of this second goes to the delay and half to the curve: 0.25 + 0.5 * 0.75 = 0.625.
    t.Update(1.0f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 0.625f);
    t.Update(0.5f);
    EXPECT_TRUE(t.IsDone());
    // Done: further updates leave the pose alone.
    T().SetLocalScale(glm::vec3(9.0f));
    t.Update(0.1f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 9.0f);
}

TEST_F(TransformationsTest, SeveralOnOneTargetApplyInOrderAndTheLaterWinsOnAnAxis)
{
    TransformationsDefinition defs;
    auto x1 = Def(TransformationType::POSITION, 0, 100, 1);
    x1.applyToX = true;
    auto x2 = Def(TransformationType::POSITION, 0, 10, 2);
    x2.applyToX = true;
    auto s = Def(TransformationType::SCALE, 1, 2, 1);
    s.applyToY = true;
    defs.transformations = {x1, x2, s};
    // They run side by side, so the total is that of the longest, not the sum of 4.
    EXPECT_FLOAT_EQ(defs.TotalDuration(), 2.0f);
    auto all = defs.Instantiate(*target, nullptr, false, 0);
    all.Update(1.0f);
    // The first one has reached 100, but the second is applied after it and writes 10 * 0.5 = 5 to
    // the same axis.
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(T().LocalScale().y, 2.0f);
    // The set is done when its longest member is, though the two others have already finished.
    EXPECT_FALSE(all.IsDone());
    all.Update(1.0f);
    EXPECT_TRUE(all.IsDone());
    // The defaults are position 0, scale 1 and no rotation. glm's quaternion constructor takes w
    // first, so (1, 0, 0, 0) is the identity.
    all.RevertToDefaults();
    EXPECT_EQ(T().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(T().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(T().LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TransformationsTest, AnEmptyDefinitionIsDoneAtOnce)
{
    // With nothing to play it is done without any Update, so code that waits for IsDone is not
    // held up.
    TransformationsDefinition none;
    EXPECT_EQ(none.TotalDuration(), 0.0f);
    EXPECT_TRUE(none.Instantiate(*target, nullptr, false, 0).IsDone());
}

TEST_F(TransformationsTest, ReversedInPlaceContinuesBackwardsFromWhereItStands)
{
    auto d = Def(TransformationType::POSITION, 0, 100, 1, 0.5f);
    d.applyToX = true;
    auto forward = d.Instantiate(*target, nullptr, false, 0);
    // 0.5 s of delay and 0.3 s of the curve, written as a sum to keep the two apart.
    forward.Update(0.5f + 0.3f);
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 30.0f);
    auto back = forward.ReversedInPlace();
    EXPECT_FALSE(back.IsDone());
    // A step of zero writes the pose without using time, which shows that the turn itself does not
    // move the target.
    back.Update(0.0f);
    EXPECT_NEAR(T().LocalPosition().x, 30.0f, 1e-4f);
    back.Update(0.2f);
    EXPECT_NEAR(T().LocalPosition().x, 10.0f, 1e-4f);
    back.Update(0.1f);
    EXPECT_NEAR(T().LocalPosition().x, 0.0f, 1e-4f);
    // Then it lingers for what was the delay, so the whole reversed run is as long as the forward one.
    EXPECT_FALSE(back.IsDone());
    // Backwards it takes 0.3 s of movement plus 0.5 s of linger, the same 0.8 s that the forward
    // run had used.
    back.Update(0.5f);
    EXPECT_TRUE(back.IsDone());
}

TEST_F(TransformationsTest, AReversedRunWithATotalEndsExactlyThere)
{
    auto d = Def(TransformationType::POSITION, 0, 100, 1, 0.25f);
    d.applyToX = true;
    // The arguments after the canvas ask for a reversed run that lasts 2 s in all. The run itself
    // needs 1 + 0.25 s, which leaves 0.75 s to wait.
    auto back = d.Instantiate(*target, nullptr, true, 2.0f);
    // A reversed run begins at the one value, here 100, and holds it while it waits.
    back.SetStartValues();
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 100.0f);
    // Waits out the difference first (0.75 s), plays, then lingers for the forward delay.
    back.Update(0.75f);
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 100.0f);
    back.Update(0.5f);
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 50.0f);
    back.Update(0.5f);
    EXPECT_FLOAT_EQ(T().LocalPosition().x, 0.0f);
    // This brings the time to 0.75 + 0.5 + 0.5 + 0.24 = 1.99 s, just short of the total; the next
    // step reaches 2 s.
    back.Update(0.24f);
    EXPECT_FALSE(back.IsDone());
    back.Update(0.01f);
    EXPECT_TRUE(back.IsDone());

    // Without a total the reversed run swaps delay and linger.
    auto plain = d.Instantiate(*target, nullptr, true, 0.0f);
    // The forward run's linger of 0 becomes the delay, and its delay of 0.25 becomes the linger.
    EXPECT_FLOAT_EQ(plain.Timer().Delay(), 0.0f);
    EXPECT_FLOAT_EQ(plain.Timer().Linger(), 0.25f);
}

TEST_F(TransformationsTest, DefinitionsReadFromJson)
{
    // The type is given as a number, and fields left out, such as linger, keep their defaults.
    const auto json = Json::parse(R"({"origin": {"transformations": [
        {"type": 2, "curve": {"duration": 0.5, "delay": 0.1}, "applyToX": true, "zeroValue": 1, "oneValue": 0}]},
        "destination": {"transformations": []}})");
    const auto def = json.get<MenuTransitionDefinition>();
    ASSERT_EQ(def.origin.transformations.size(), 1u);
    EXPECT_EQ(def.origin.transformations[0].type, TransformationType::SCALE);
    // The empty destination adds nothing, so the total is the origin's delay plus duration: 0.1 +
    // 0.5.
    EXPECT_FLOAT_EQ(def.GetTotalDuration(), 0.6f);
    EXPECT_TRUE(def.CreateOptionalVeilTimer().has_value());
}

// A button that slides in from x = -100 (hidden) to x = 0 (shown) over one second.
class TransitionButtonTest : public ::testing::Test {
protected:
    // The callback sets the flag and the definition before Instantiate returns, because the button
    // takes its first pose from them without waiting for a frame. Another call points object and
    // button at the new instance, so X() then reads that one.
    TransitionButton* Make(bool enabled)
    {
        auto* o = scene.Instantiate(Template{"Hint", [&](SceneObject& root) {
            RectTransform::Of(root);
            button = root.AddComponent<Button>();
            auto* tb = root.AddComponent<TransitionButton>();
            tb->isEnabled = enabled;
            auto d = Def(TransformationType::POSITION, -100, 0, 1);
            d.applyToX = true;
            tb->transformationsDefinition.transformations = {d};
        }});
        object = o;
        return o->GetComponent<TransitionButton>();
    }
    float X() const { return object->GetTransform().LocalPosition().x; }

    Scene scene;
    SceneObject* object = nullptr;
    Button* button = nullptr;
};

TEST_F(TransitionButtonTest, StartsInThePoseOfItsState)
{
    auto* shown = Make(true);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(shown->GetState(), TransitionButton::State::NONE);
    Make(false);
    EXPECT_FLOAT_EQ(X(), -100.0f);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(TransitionButtonTest, ShowAndHideChangeAvailabilityAtTheStartAndAnimate)
{
    auto* tb = Make(false);
    // The button can be pressed from this moment, while it still stands at -100 and has yet to
    // slide in.
    tb->ShowAnimating();
    EXPECT_EQ(tb->GetState(), TransitionButton::State::TURNING_ON);
    EXPECT_TRUE(button->IsInteractable());
    scene.Update(0.5f);
    EXPECT_FLOAT_EQ(X(), -50.0f);
    scene.Update(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(tb->GetState(), TransitionButton::State::NONE);

    // Showing a shown button does nothing.
    tb->ShowAnimating();
    EXPECT_EQ(tb->GetState(), TransitionButton::State::NONE);

    // Hiding plays the definition backwards and clears isEnabled at once. After 0.25 s the button
    // is at -25; the next step runs past the end and stops at -100.
    tb->HideAnimating();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(tb->isEnabled);
    scene.Update(0.25f);
    EXPECT_FLOAT_EQ(X(), -25.0f);
    scene.Update(1.0f);
    EXPECT_FLOAT_EQ(X(), -100.0f);
    tb->HideAnimating();
    EXPECT_EQ(tb->GetState(), TransitionButton::State::NONE);
}

TEST_F(TransitionButtonTest, AShowDuringAHideTurnsBackWithoutAJumpInTheTimeUsed)
{
    auto* tb = Make(true);
    tb->HideAnimating();
    scene.Update(0.3f);
    EXPECT_FLOAT_EQ(X(), -30.0f);
    // The hide has used 0.3 s, so the way back takes 0.3 s too and not the full second.
    tb->ShowAnimating();
    EXPECT_EQ(tb->GetState(), TransitionButton::State::TURNING_ON);
    // An empty frame shows that the change of direction alone does not shift the button.
    scene.Update(0.0f);
    EXPECT_NEAR(X(), -30.0f, 1e-4f);
    scene.Update(0.2f);
    EXPECT_NEAR(X(), -10.0f, 1e-4f);
    scene.Update(0.1f);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    EXPECT_EQ(tb->GetState(), TransitionButton::State::NONE);
}

TEST_F(TransitionButtonTest, SetVisibleInstantJumpsAndDropsTheAnimation)
{
    auto* tb = Make(false);
    tb->ShowAnimating();
    scene.Update(0.5f);
    tb->SetVisibleInstant(false);
    EXPECT_FLOAT_EQ(X(), -100.0f);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(tb->GetState(), TransitionButton::State::NONE);
    // A run that was still alive would move the button away from -100 in this frame.
    scene.Update(0.5f);
    EXPECT_FLOAT_EQ(X(), -100.0f);
    // The next show starts a fresh run from the hidden pose and ends shown.
    tb->ShowAnimating();
    scene.Update(0.25f);
    // 0.25 s into a new run gives -75. Had the dropped run gone on from its middle, the button
    // would be at -25.
    EXPECT_FLOAT_EQ(X(), -75.0f);
    scene.Update(1.0f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(button->IsInteractable());
}
