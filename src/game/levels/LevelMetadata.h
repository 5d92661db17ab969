#pragma once
#include <cstdint>
#include <string>

namespace Game::Levels {

// The stored solution of a level and how many of its first moves the tutorial pointer shows.
struct LevelMetadata {
    std::string solutionString;
    std::int32_t pointerCount = 0;

    LevelMetadata() = default;
    LevelMetadata(std::string solutionString_, std::int32_t pointerCount_)
        : solutionString(std::move(solutionString_)), pointerCount(pointerCount_)
    {
    }

    void Clear()
    {
        pointerCount = 0;
        solutionString.clear();
    }

    friend bool operator==(const LevelMetadata&, const LevelMetadata&) = default;
};

} // namespace Game::Levels
