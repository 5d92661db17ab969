/*
 * Follows the boards of a game by depth and keeps what is known about each, asking the advisor one
 * question at a time. MoveStarting, ControlReturned and Undone bring the entries up to date; the
 * latter two also set the depth and let AskNext choose a board to ask about. Update polls for the
 * answer, Settle spreads it to the boards before or after, and AskNext runs again. A cancelled
 * question leaves its future in retired until it is ready.
 */
#include "game/guidance/BoardWatch.h"

#include "engine/SceneObject.h"

#include <chrono>

namespace Game::Guidance {

namespace {
bool Ready(const std::future<BoardAnswer>& future)
{
    // A deferred future never reports ready, so the advisor has to start the work itself.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
} // namespace

BoardWatch::Entry& BoardWatch::At(int at)
{
    if (at >= int(entries.size())) entries.resize(std::size_t(at) + 1);
    return entries[std::size_t(at)];
}

BoardVerdict BoardWatch::VerdictAt(int at) const
{
    // Record asks for at - 1, which is -1 on the first board.
    if (at < 0 || at >= int(entries.size())) return BoardVerdict::UNKNOWN;
    return entries[std::size_t(at)].verdict;
}

const std::vector<Solutions::SolutionMove>& BoardWatch::CurrentMoves() const
{
    static const std::vector<Solutions::SolutionMove> NONE;
    if (depth >= int(entries.size())) return NONE;
    return entries[std::size_t(depth)].moves;
}

int BoardWatch::LastGoodDepth() const
{
    for (int at = std::min(depth, int(entries.size()) - 1); at >= 0; --at) {
        const BoardVerdict verdict = entries[std::size_t(at)].verdict;
        if (verdict == BoardVerdict::FINISHABLE) return at;
        // This board's answer may still make it the last good one, so none is named yet; dead ends
        // and undecided boards are stepped over. FINISHABLE, UNDECIDED, DEAD_END with depth 2
        // gives 0.
        if (verdict == BoardVerdict::UNKNOWN) return -1;
    }
    return -1;
}

void BoardWatch::LevelStarted(const Levels::Level& level)
{
    CancelQuestion();
    entries.clear();
    depth = 0;
    if (advisor) advisor->LevelStarted(level);
}

void BoardWatch::Record(int at, BoardPosition position, bool onPath)
{
    Entry& entry = At(at);
    // The same board reached again keeps its verdict and moves.
    if (entry.position && *entry.position == position && entry.verdict != BoardVerdict::UNKNOWN) return;
    entry = Entry{};
    entry.position = std::move(position);
    entry.onPath = onPath;
    // On the stored solution's path the rest of the solution finishes within the moves left; past a dead end
    // every board is one too (a way on from it would have been a way on from the dead end).
    if (onPath) entry.verdict = BoardVerdict::FINISHABLE;
    else if (VerdictAt(at - 1) == BoardVerdict::DEAD_END) entry.verdict = BoardVerdict::DEAD_END;
}

void BoardWatch::MoveStarting(int at, int movesLeft, bool onPath)
{
    // Also drops a question about this very board, which frees the one slot for the board the move
    // leads to.
    if (question && question->depth >= at) CancelQuestion();
    // Boards beyond this one belong to a line of play that is being left.
    entries.resize(std::min(entries.size(), std::size_t(at) + 1));
    if (const auto* parent = slotsParent.Get(); parent && !At(at).position)
        Record(at, BoardPosition::Of(*parent, movesLeft), onPath);
}

void BoardWatch::ControlReturned(int at, int movesLeft, bool onPath)
{
    const BoardVerdict before = CurrentVerdict();
    depth = at;
    if (const auto* parent = slotsParent.Get()) Record(at, BoardPosition::Of(*parent, movesLeft), onPath);
    AskNext();
    if (CurrentVerdict() != before && onCurrentVerdictChanged) onCurrentVerdictChanged();
}

void BoardWatch::Undone(int at, bool onPath)
{
    const BoardVerdict before = CurrentVerdict();
    // A question about this board or an earlier one still matters and goes on.
    if (question && question->depth > at) CancelQuestion();
    depth = at;
    entries.resize(std::min(entries.size(), std::size_t(at) + 1));
    if (onPath && at < int(entries.size())) {
        entries[std::size_t(at)].verdict = BoardVerdict::FINISHABLE;
        entries[std::size_t(at)].onPath = true;
    }
    AskNext();
    if (CurrentVerdict() != before && onCurrentVerdictChanged) onCurrentVerdictChanged();
}

void BoardWatch::CancelQuestion()
{
    if (!question) return;
    question->cancel->store(true);
    // Kept rather than destroyed, because a future from std::async blocks in its destructor until
    // the work is done.
    retired.push_back(std::move(question->future));
    question.reset();
}

void BoardWatch::AskNext()
{
    if (question || !advisor) return;
    // The board in play first: its verdict, or its way on when only the verdict was inferred.
    int target = -1;
    if (depth < int(entries.size())) {
        const Entry& current = entries[std::size_t(depth)];
        // A board judged finishable from a later answer has no moves of its own; movesKnown also
        // ends the asking when a search found none.
        const bool wayWanted = current.verdict == BoardVerdict::FINISHABLE && !current.movesKnown && !current.onPath;
        if (current.position && (current.verdict == BoardVerdict::UNKNOWN || wayWanted)) target = depth;
    }
    // At a dead end: back through the boards before it, until one that can still be finished.
    if (target < 0 && CurrentVerdict() == BoardVerdict::DEAD_END) {
        // One step per answer: with 5 a dead end and 4 unknown it asks about 4, and about 3 only
        // if 4 turns out dead or undecided.
        for (int at = std::min(depth, int(entries.size()) - 1); at >= 0; --at) {
            const Entry& entry = entries[std::size_t(at)];
            if (entry.verdict == BoardVerdict::FINISHABLE) break;
            if (entry.verdict == BoardVerdict::UNKNOWN) {
                if (entry.position) target = at;
                break;
            }
        }
    }
    if (target < 0) return;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    question = Question{target, advisor->Ask(*entries[std::size_t(target)].position, cancel), cancel};
}

void BoardWatch::Settle(int at, BoardAnswer answer)
{
    if (at >= int(entries.size())) return;
    Entry& entry = entries[std::size_t(at)];
    if (entry.verdict == BoardVerdict::FINISHABLE && answer.verdict != BoardVerdict::FINISHABLE) {
        // Asked only for the way on, which the budget did not find: the verdict stands.
        entry.movesKnown = true;
        return;
    }
    entry.verdict = answer.verdict;
    if (answer.verdict == BoardVerdict::FINISHABLE) {
        entry.movesKnown = true;
        entry.moves = std::move(answer.moves);
        // Every board before a finishable one can be finished too: by the moves made since, then these.
        for (int before = 0; before < at; ++before)
            if (entries[std::size_t(before)].verdict == BoardVerdict::UNKNOWN)
                entries[std::size_t(before)].verdict = BoardVerdict::FINISHABLE;
    } else if (answer.verdict == BoardVerdict::DEAD_END) {
        for (std::size_t after = std::size_t(at) + 1; after < entries.size(); ++after)
            if (entries[after].position) entries[after].verdict = BoardVerdict::DEAD_END;
    }
}

void BoardWatch::PollRetired()
{
    for (std::size_t i = 0; i < retired.size();) {
        if (Ready(retired[i])) retired.erase(retired.begin() + std::ptrdiff_t(i));
        else ++i;
    }
}

void BoardWatch::Update(float)
{
    PollRetired();
    if (!question || !Ready(question->future)) return;
    const BoardVerdict before = CurrentVerdict();
    const int at = question->depth;
    BoardAnswer answer;
    try {
        answer = question->future.get();
    } catch (const std::exception&) {
        // A board the advisor could not read says nothing.
        answer.verdict = BoardVerdict::UNDECIDED;
    }
    // Cleared first, since AskNext does nothing while a question is set.
    question.reset();
    Settle(at, std::move(answer));
    AskNext();
    // For the board in play the moves may be new even when the verdict is not.
    if ((at == depth || CurrentVerdict() != before) && onCurrentVerdictChanged) onCurrentVerdictChanged();
}

void BoardWatch::WaitForAnswers()
{
    // Each Update may ask a further question, hence the loop; the bound ends it after 1000
    // answers.
    for (int i = 0; i < 1000 && question; ++i) {
        question->future.wait();
        Update(0.0f);
    }
}

void BoardWatch::OnDestroy()
{
    CancelQuestion();
    // The work has been told to stop but may still be running; after this none is.
    for (auto& future : retired) future.wait();
    retired.clear();
}

} // namespace Game::Guidance
