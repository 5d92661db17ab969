#pragma once
#include <exception>
#include <future>
#include <type_traits>
#include <utility>

namespace Engine {

// A build without threads of its own (the browser build served without shared memory) defines MEADOW_NO_THREADS.
#ifdef MEADOW_NO_THREADS
inline constexpr bool THREADS_AVAILABLE = false;
#else
inline constexpr bool THREADS_AVAILABLE = true;
#endif

// Runs work on a worker where the build has threads, else at once on the calling thread; either way the result
// arrives through the future. Work run this way keeps its budget small enough for a frame in a build without
// threads.
template <class F>
std::future<std::invoke_result_t<F>> RunInBackground(F&& work)
{
    using Result = std::invoke_result_t<F>;
    if constexpr (THREADS_AVAILABLE) {
        return std::async(std::launch::async, std::forward<F>(work));
    } else {
        std::promise<Result> promise;
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                promise.set_value();
            } else {
                promise.set_value(work());
            }
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        return promise.get_future();
    }
}

} // namespace Engine
