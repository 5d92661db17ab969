#pragma once
#include "game/levels/LevelBlueprint.h"

#include <filesystem>
#include <optional>
#include <set>
#include <map>
#include <string>
#include <vector>

namespace Game::Editor {

// The levels the player made, one level file each in levels/ of the data folder, read through the same reader
// and check as the game's own levels. Which of them the player has solved, and each one's theme, is kept in
// my-levels.json beside it, so that the progress file stays as it is.
class OwnLevels {
public:
    static constexpr const char* FOLDER = "levels";
    static constexpr const char* MARKS_FILE = "my-levels.json";

    struct Entry {
        std::string name; // the file's name, "level-3.json"
        std::optional<Levels::LevelBlueprint> blueprint; // empty when the file does not read as a level
        std::string problem;                             // why not
        bool solved = false;
        int theme = 0;
    };

    // Under the given data folder.
    explicit OwnLevels(std::filesystem::path dataFolder);

    // Every level file of the folder, in the order of their numbers, each read and checked anew.
    std::vector<Entry> List() const;
    // Writes a level (which must pass the level check) safely: a new file when `name` is empty. Returns the
    // file's name, or empty with the reason in `error`.
    std::string Save(const Levels::LevelBlueprint& blueprint, int theme, const std::string& name, std::string& error);
    // A copy as a new file; empty with the reason when it cannot be made.
    std::string Duplicate(const std::string& name, std::string& error);
    bool Delete(const std::string& name, std::string& error);
    // Reads one level through the shared check; a DataError when it does not read.
    Levels::LevelBlueprint Read(const std::string& name) const;
    void MarkSolved(const std::string& name);
    bool IsSolved(const std::string& name) const;
    int ThemeOf(const std::string& name) const;

    // The marks file could not be read: it was kept as my-levels.json.bad and the marks start over.
    const std::string& MarksProblem() const { return marksProblem_; }

private:
    struct Marks {
        std::set<std::string> solved;
        std::map<std::string, int> themes;
    };
    Marks ReadMarks() const;
    std::string WriteMarks(const Marks& marks) const;
    static bool IsLevelName(const std::string& name);
    std::string NewName() const;

    std::filesystem::path dataFolder_;
    std::filesystem::path folder_;
    mutable std::string marksProblem_;
};

} // namespace Game::Editor
