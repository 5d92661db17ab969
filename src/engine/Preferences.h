#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

// Integer and string values under a key, kept in memory and written on an explicit Save to a JSON file in the
// data folder. A damaged file is reported and set aside, never thrown at the player.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    // The game's preferences, in "preferences.json" of the data folder.
    static Preferences& Shared();
    // Points the shared preferences at another file (tests, --data-dir).
    static void ResetShared(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    // Returns false (and logs why) when the file could not be written.
    bool Save();

    // Replaces the values with those of a preferences text; false (with LoadProblem set) when it is not one.
    bool LoadFromText(const std::string& text);

    const std::filesystem::path& File() const { return file_; }
    // Empty when the file loaded cleanly (or did not exist), else what was wrong with it.
    const std::string& LoadProblem() const { return loadProblem_; }

private:
    // Moves the file out of the way as "<name>.<label>-<n>".
    void SetAside(const std::string& label);
    void Load();

    std::filesystem::path file_;
    std::map<std::string, std::variant<int, std::string>> values_;
    std::string loadProblem_;
};

} // namespace Engine
