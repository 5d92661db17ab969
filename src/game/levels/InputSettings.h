#pragma once
#include <string>

namespace Game::Levels {

// The touch thresholds of the board, in world units (data/config/input.json), and the moves counter's change
// animation length.
struct InputSettings {
    static constexpr const char* RESOURCE = "config/input.json";

    float downDistanceThreshold = 0.5f;
    float moveDistanceThreshold = 0.35f;
    float upDistanceThreshold = 0.2f;
    float movesLeftAnimationDuration = 0.4f;

    // Every member must be a positive number; anything else is a DataError naming the source and the member.
    static InputSettings FromText(const std::string& text, const std::string& sourceName);
    static InputSettings Load();
};

// What the board's input manager holds until the scene hands it the file's thresholds; the same numbers as the
// shipped file, so that a board built without the file plays as the game does.
inline constexpr InputSettings DEFAULT_INPUT{};

} // namespace Game::Levels
