// The board watch in the level scene with an advisor whose answers the test hands out: a frame never waits for an
// answer, a question about a board that is gone is cancelled and its late answer dropped, and what one answer
// settles about the boards before and after it is not asked again.
#include "../levels/play/LevelHarness.h"

#include "game/guidance/BoardWatch.h"
#include "game/guidance/Pointers.h"
#include "game/ui/game/GameMenu.h"
#include "game/undos/UndoManager.h"

#include <gtest/gtest.h>

using namespace PlayTests;
using Game::Guidance::BoardAnswer;
using Game::Guidance::BoardPosition;
using Game::Guidance::BoardVerdict;

namespace {

const Direction& E = Direction::EAST;
// A snail east of the goal, the stored solution round by the upper row (see the game screen's dead-end tests).
const std::vector<std::string> ROWS{". . . . .", "G . .S . ."};
const std::string ROUND_ABOUT = "3,1,N 3,2,W 2,2,W 1,2,S";

// Keeps every question open until the test answers it.
class HeldAdvisor : public Game::Guidance::BoardAdvisor {
public:
    struct Asked {
        BoardPosition position;
        std::shared_ptr<std::atomic<bool>> cancel;
        std::promise<BoardAnswer> promise;
    };
    std::vector<std::unique_ptr<Asked>> asked;

    void LevelStarted(const Game::Levels::Level&) override {}
    std::future<BoardAnswer> Ask(const BoardPosition& position, std::shared_ptr<std::atomic<bool>> cancel) override
    {
        asked.push_back(std::make_unique<Asked>(Asked{position, std::move(cancel), {}}));
        return asked.back()->promise.get_future();
    }
    void Answer(std::size_t i, BoardVerdict verdict) { asked.at(i)->promise.set_value(BoardAnswer{verdict, {}}); }
};

class BoardWatchTest : public ::testing::Test {
public:
    LevelHarness h;
    std::shared_ptr<HeldAdvisor> advisor = std::make_shared<HeldAdvisor>();
    Game::Guidance::BoardWatch* watch = nullptr;

    void SetUp() override
    {
        h.world.WriteLevel(LevelId(1, 1), LevelJson(ROWS, ROUND_ABOUT));
        h.Start();
        watch = h.level->play.boardWatch;
        watch->advisor = advisor;
    }
    // Questions still open are let go, as a worker would end them: the scene's end waits for them.
    void TearDown() override { advisor->asked.clear(); }
    void Play(int x, int z, const Direction& d)
    {
        h.Swipe(x, z, d);
        ASSERT_NE(h.level->play.levelMovement->CurrentMove(), nullptr);
        h.UntilControl();
        h.Frames(2);
    }
    void Answer(std::size_t i, BoardVerdict verdict)
    {
        advisor->Answer(i, verdict);
        h.Frames(2);
    }
};

} // namespace

TEST_F(BoardWatchTest, NothingIsAskedOnTheStoredPathAndFramesGoOnWhileAnAnswerIsOut)
{
    Play(3, 1, Direction::NORTH); // the stored solution's first move
    EXPECT_TRUE(advisor->asked.empty());
    EXPECT_EQ(watch->CurrentVerdict(), BoardVerdict::FINISHABLE);
    h.level->play.undoManager->Undo();
    h.Frames(2);

    Play(3, 1, E);
    ASSERT_EQ(advisor->asked.size(), 1u);
    EXPECT_EQ(advisor->asked[0]->position.movesLeft, 3);
    ASSERT_EQ(advisor->asked[0]->position.creatures.size(), 1u);
    EXPECT_EQ(advisor->asked[0]->position.creatures[0].x, 4);
    h.Frames(30);
    EXPECT_TRUE(watch->QuestionRunning());
    EXPECT_EQ(watch->CurrentVerdict(), BoardVerdict::UNKNOWN);
    EXPECT_FALSE(h.level->screens.gameMenu->DeadEndWarningShowing());
}

TEST_F(BoardWatchTest, AQuestionAboutABoardThatIsGoneIsCancelledAndItsLateAnswerDropped)
{
    Play(3, 1, E);
    Play(4, 1, E);
    ASSERT_EQ(advisor->asked.size(), 2u);
    EXPECT_TRUE(advisor->asked[0]->cancel->load()) << "the first board changed before its answer came";
    EXPECT_FALSE(advisor->asked[1]->cancel->load());
    Answer(0, BoardVerdict::DEAD_END);
    EXPECT_EQ(watch->CurrentVerdict(), BoardVerdict::UNKNOWN);
    EXPECT_EQ(watch->VerdictAt(1), BoardVerdict::UNKNOWN);

    // The board in play is a dead end: the board before it, never answered, is asked again.
    Answer(1, BoardVerdict::DEAD_END);
    EXPECT_TRUE(h.level->screens.gameMenu->DeadEndWarningShowing());
    ASSERT_EQ(advisor->asked.size(), 3u);
    EXPECT_EQ(advisor->asked[2]->position.movesLeft, 3);
    EXPECT_EQ(watch->LastGoodDepth(), -1) << "not known yet";
    Answer(2, BoardVerdict::FINISHABLE);
    EXPECT_EQ(watch->LastGoodDepth(), 1);
    EXPECT_EQ(advisor->asked.size(), 3u);
}

TEST_F(BoardWatchTest, BoardsAfterADeadEndAreDeadEndsAndAnUndoFindsWhatWasKnown)
{
    Play(3, 1, E);
    Answer(0, BoardVerdict::FINISHABLE);
    Play(4, 1, E);
    Answer(1, BoardVerdict::DEAD_END);
    Play(5, 1, Direction::WEST);
    EXPECT_EQ(advisor->asked.size(), 2u) << "past a dead end nothing needs asking";
    EXPECT_EQ(watch->CurrentVerdict(), BoardVerdict::DEAD_END);
    EXPECT_EQ(watch->LastGoodDepth(), 1);

    h.level->screens.gameMenu->UndoToGoodMoveClicked();
    h.Frames(2);
    EXPECT_EQ(watch->Depth(), 1);
    EXPECT_EQ(watch->CurrentVerdict(), BoardVerdict::FINISHABLE);
    EXPECT_EQ(h.MovesLeft(), 3);
    // The way on from there was asked for once; the answer without moves offers no hint but is not asked again.
    EXPECT_EQ(advisor->asked.size(), 2u);
    EXPECT_FALSE(h.level->play.pointers->ShouldOfferSolverHint());
}
