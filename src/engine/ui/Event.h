#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

// A list of listeners invoked in the order they were added. Invoking works on a copy, so a listener may add or
// remove listeners (or destroy the event's owner's siblings) while it runs.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(int id)
    {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const
    {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

} // namespace Engine::UI
