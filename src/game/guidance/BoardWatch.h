#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/guidance/BoardAdvisor.h"

#include <functional>
#include <optional>
#include <vector>

namespace Game::Guidance {

// Keeps asking, off the frame, whether the level in play can still be finished from the board as it stands, and
// how: one entry per board of the attempt (by the number of counted moves made), so that an undo finds what was
// known and the last board that could still be finished is found without replaying. A frame never waits for an
// answer; a question whose board is gone is cancelled.
class BoardWatch : public Engine::Component {
public:
    std::shared_ptr<BoardAdvisor> advisor;
    Engine::Ref<Engine::SceneObject> slotsParent;
    // The verdict on the board in play changed (an answer came, or the board changed).
    std::function<void()> onCurrentVerdictChanged;

    void LevelStarted(const Levels::Level& level);
    // A counted move begins at `depth` (moves made before it) with `movesLeft` on the counter: the board it starts
    // from is remembered, and any question about a later board is dropped.
    void MoveStarting(int depth, int movesLeft, bool onPath);
    // Control is back at `depth` after a move, with the board written.
    void ControlReturned(int depth, int movesLeft, bool onPath);
    // An undo went back to `depth`.
    void Undone(int depth, bool onPath);

    int Depth() const { return depth; }
    BoardVerdict CurrentVerdict() const { return VerdictAt(depth); }
    BoardVerdict VerdictAt(int at) const;
    // The shortest way on from the board in play; empty unless it is FINISHABLE and was asked about.
    const std::vector<Solutions::SolutionMove>& CurrentMoves() const;
    // The deepest board of this attempt, at or before the board in play, known to be finishable; -1 while that is
    // still being found out (or cannot be).
    int LastGoodDepth() const;
    bool QuestionRunning() const { return question.has_value(); }
    // Waits for the running questions; for tests and tools, never for a frame.
    void WaitForAnswers();

protected:
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    struct Entry {
        std::optional<BoardPosition> position;
        BoardVerdict verdict = BoardVerdict::UNKNOWN;
        bool movesKnown = false;
        bool onPath = false;
        std::vector<Solutions::SolutionMove> moves;
    };
    struct Question {
        int depth = 0;
        std::future<BoardAnswer> future;
        std::shared_ptr<std::atomic<bool>> cancel;
    };

    Entry& At(int at);
    void Record(int at, BoardPosition position, bool onPath);
    void Settle(int at, BoardAnswer answer);
    void CancelQuestion();
    void AskNext();
    void PollRetired();

    std::vector<Entry> entries;
    int depth = 0;
    std::optional<Question> question;
    // Cancelled questions still running: their futures are kept until they finish, so that dropping one never
    // waits on a frame.
    std::vector<std::future<BoardAnswer>> retired;
};

} // namespace Game::Guidance
