// The tutorial's words show beside its pointer: how to move for the first move, the goal for the next, and
// nothing once the pointer is done.
#include "GameScreenFixture.h"

#include "engine/ui/Text.h"
#include "framework/assets/AssetText.h"
#include "game/guidance/TutorialCaption.h"

using namespace GameScreenTests;

TEST_F(GameScreenTest, TheTutorialCaptionFollowsTheTutorialPointer)
{
    // Three moves east along the row, the first two with the tutorial pointer.
    PlayFromStart({".S . . . G"}, "1,1,E 2,1,E 3,1,E", 2);
    auto* object = h.scene.FindByName("TutorialCaption");
    ASSERT_NE(object, nullptr);
    auto* caption = object->GetComponent<Game::Guidance::TutorialCaption>();
    auto shown = [&] { return object->GetTransform().LocalScale().x == 1.0f && object->ActiveInHierarchy(); };
    h.Frames(30);
    ASSERT_TRUE(PointerShowing());
    EXPECT_TRUE(shown());
    EXPECT_EQ(caption->text->asset, caption->firstMove);
    EXPECT_NE(object->GetComponent<Engine::UI::Text>()->GetText(), "");

    h.Swipe(1, 1, E);
    h.UntilControl();
    h.Frames(30);
    EXPECT_TRUE(shown());
    EXPECT_EQ(caption->text->asset, caption->laterMoves);

    h.Swipe(2, 1, E);
    h.UntilControl();
    h.Frames(30);
    EXPECT_FALSE(shown()) << "the tutorial's moves are done";
}
