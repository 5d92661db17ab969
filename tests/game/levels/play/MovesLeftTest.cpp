/*
 * Checks a counter whose number changes at once while its label follows later, in an animation
 * driven by scene.Update. The fixture puts a text and the counter on one scene object and starts
 * each test at 5. With a duration of one second, the elapsed seconds equal the animation progress,
 * so the times passed to Update can be read as progress values.
 */
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "game/levels/MovesLeft.h"

#include <gtest/gtest.h>

using Game::Levels::MovesLeft;

class MovesLeftTest : public ::testing::Test {
public:
    Engine::Scene scene;
    MovesLeft* counter = nullptr;
    Engine::UI::Text* text = nullptr;

    void SetUp() override
    {
        scene.Instantiate(Engine::Template{"Counter", [this](Engine::SceneObject& o) {
            text = o.AddComponent<Engine::UI::Text>();
            counter = o.AddComponent<MovesLeft>();
            counter->duration = 1.0f;
        }});
        counter->SetValue(5);
    }
    float Scale() const { return counter->GetTransform().LocalScale().x; }
};

TEST_F(MovesLeftTest, DecrementCountsAtOnceAndShowsTheNewNumberAfterHalfTheAnimation)
{
    counter->Decrement();
    EXPECT_EQ(counter->GetMovesLeft(), 4);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::ANIMATING_OUT);
    EXPECT_EQ(text->GetText(), "5");
    scene.Update(0.5f);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::ANIMATING_OUT) << "p = 0.5 is not past the half";
    // Progress is now 0.6. The label changes together with the state, on the first update past the
    // half.
    scene.Update(0.1f);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::ANIMATING_IN);
    EXPECT_EQ(text->GetText(), "4");
    scene.Update(0.4f);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::PASSIVE);
}

TEST_F(MovesLeftTest, SecondDecrementCutsTheFirstShortAndAnIncrementEndsWithoutAnimation)
{
    counter->Decrement();
    // At 0.7 the label already shows 4. The next Decrement has to bring the scale back to 1 and
    // start a new run, still showing 4 although the count is 3.
    scene.Update(0.7f);
    counter->Decrement();
    EXPECT_EQ(counter->GetMovesLeft(), 3);
    EXPECT_EQ(text->GetText(), "4");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(counter->GetState(), MovesLeft::State::ANIMATING_OUT);

    // No Update follows, so the increment itself must end the running animation.
    counter->Increment();
    EXPECT_EQ(counter->GetMovesLeft(), 4);
    EXPECT_EQ(text->GetText(), "4");
    EXPECT_EQ(counter->GetState(), MovesLeft::State::PASSIVE);
}

TEST_F(MovesLeftTest, DecrementAtZeroKeepsZero)
{
    counter->SetValue(0);
    counter->Decrement();
    EXPECT_EQ(counter->GetMovesLeft(), 0);
    EXPECT_FALSE(counter->AnyMovesLeft());
}
