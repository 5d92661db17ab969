#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Where the start-up time goes: steps mark themselves as they finish, in milliseconds since the process began
// (as near to it as a program can note). `meadowstep --profile` prints the marks; otherwise they cost a clock
// read each.
class StartupTimeline {
public:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        std::string step;
        double at;       // ms since the process began
        double duration; // ms the step itself took (0 when it only marks a moment)
    };

    static double Now();
    // Marks a moment.
    static void Mark(const std::string& step);
    // Marks a step that began at `since` (a Now() reading).
    static void Step(const std::string& step, double since);
    static std::vector<Entry> Entries();
    // The first entry of that name, if any.
    static std::optional<Entry> Find(const std::string& step);
    static void Clear();

    // Times a block: the step ends when the object goes.
    class Scope {
    public:
        explicit Scope(std::string step) : step_(std::move(step)), since_(Now()) {}
        ~Scope() { Step(step_, since_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::string step_;
        double since_;
    };
};

} // namespace Engine
