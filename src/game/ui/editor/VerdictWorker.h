#pragma once
#include "game/ui/editor/Verdict.h"

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Game::UI::Editor {

// Judges boards on a worker, the latest one alone counting: a new board calls the search before it off, and the
// searches called off finish on their own, polled without anyone waiting for them.
class VerdictWorker {
public:
    VerdictWorker() = default;
    VerdictWorker(const VerdictWorker&) = delete;
    VerdictWorker& operator=(const VerdictWorker&) = delete;
    // Calls every search off and waits for them: they hold only their own copies, and stop within a few states.
    ~VerdictWorker();

    // Judges the level (calling the running search off).
    void Start(const Levels::LevelBlueprint& level, const Judge& judge);
    // Calls the running search off; false when none ran.
    bool CallOff();
    // The running search's verdict once it is there (once only); lets go of the finished called-off ones.
    std::optional<Verdict> Poll();
    // Blocks until the running search is done (tests and tools only: a frame never does).
    void Wait();

    std::size_t Retiring() const { return retiring_.size(); }

private:
    struct Search {
        std::shared_ptr<std::atomic<bool>> cancel;
        std::future<Verdict> result;
    };

    std::optional<Search> search_;
    std::vector<Search> retiring_;
};

} // namespace Game::UI::Editor
