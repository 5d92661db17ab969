#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>

namespace Quillon::Progress {

// Unbounded first-in-first-out queue; Take waits while it is empty. Safe for any number of producers and consumers.
template <typename T> class BlockingQueue {
public:
    void Add(T item)
    {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        ready_.notify_one();
    }

    T Take()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !items_.empty(); });
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> items_;
};

} // namespace Quillon::Progress
