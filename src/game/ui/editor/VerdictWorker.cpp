/*
 * Runs one search that counts in the background and hands its verdict over through Poll. Starting
 * another or calling it off raises its cancel flag and moves it to retiring_, where Poll drops it
 * unread once it has finished.
 */
#include "game/ui/editor/VerdictWorker.h"

#include "engine/Background.h"
#include "engine/Log.h"

#include <chrono>

namespace Game::UI::Editor {

VerdictWorker::~VerdictWorker()
{
    CallOff();
    // Raise all the flags before the first wait, so the searches wind down side by side.
    for (auto& s : retiring_) s.cancel->store(true);
    for (auto& s : retiring_) s.result.wait();
}

void VerdictWorker::Start(const Levels::LevelBlueprint& level, const Judge& judge)
{
    CallOff();
    Search search;
    search.cancel = std::make_shared<std::atomic<bool>>(false);
    // The task owns copies of the judge, the level and the flag's pointer, so it may outlast the
    // caller's arguments.
    search.result = Engine::RunInBackground([judge, level, cancel = search.cancel] { return judge(level, *cancel); });
    search_ = std::move(search);
}

bool VerdictWorker::CallOff()
{
    if (!search_) return false;
    search_->cancel->store(true);
    retiring_.push_back(std::move(*search_));
    search_.reset();
    return true;
}

std::optional<Verdict> VerdictWorker::Poll()
{
    using namespace std::chrono_literals;
    for (auto it = retiring_.begin(); it != retiring_.end();) {
        if (it->result.wait_for(0s) == std::future_status::ready) it = retiring_.erase(it);
        else ++it;
    }
    if (!search_ || search_->result.wait_for(0s) != std::future_status::ready) return std::nullopt;
    Verdict verdict;
    try {
        // get() rethrows what the judge threw; it becomes an undecided verdict.
        verdict = search_->result.get();
    } catch (const std::exception& e) {
        verdict.kind = Verdict::Kind::UNDECIDED;
        verdict.detail = e.what();
        Engine::Log::Error(std::string("Levels - the editor's search failed: ") + e.what());
    }
    search_.reset();
    return verdict;
}

void VerdictWorker::Wait()
{
    if (search_) search_->result.wait();
}

} // namespace Game::UI::Editor
