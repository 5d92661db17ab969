/*
 * Keeps the player's levels as numbered files and their marks together in one other file. Nothing
 * is cached: each query reads the disk again, and each change of the marks reads the whole marks
 * file, alters the result and writes it all back. Save writes the level before its marks and
 * Delete removes the file before its marks, so a failed file operation leaves the marks as they
 * were. Names pass the same test, built on NumberOf, before a level is read, saved or deleted.
 */
#include "game/editor/OwnLevels.h"

#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "game/levels/LevelReader.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Game::Editor {

namespace fs = std::filesystem;

namespace {

// "level-12.json" -> 12; 0 for any other name.
int NumberOf(const std::string& name)
{
    const std::string head = "level-", tail = ".json";
    // Longer than head and tail together, so the two cannot overlap and at least one character is
    // left between them: "level-.json" has 11 and is refused.
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    int n = 0;
    const char* begin = name.data() + head.size();
    const char* end = name.data() + name.size() - tail.size();
    auto [at, ec] = std::from_chars(begin, end, n);
    // The digits must fill the whole gap and fit an int. A leading zero is refused so that each
    // number has one name: "level-07.json" does not count beside "level-7.json".
    return ec == std::errc() && at == end && n > 0 && *begin != '0' ? n : 0;
}

} // namespace

// folder_ is built from the member, not from the moved-from parameter, so dataFolder_ must stay
// declared before folder_.
OwnLevels::OwnLevels(fs::path dataFolder) : dataFolder_(std::move(dataFolder)), folder_(dataFolder_ / FOLDER) {}

bool OwnLevels::IsLevelName(const std::string& name) { return NumberOf(name) > 0; }

std::string OwnLevels::NewName() const
{
    // One past the highest number, leaving gaps alone: 1, 2 and 5 give 6. A folder that cannot be
    // opened gives no entries, and so level-1.json.
    int highest = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) highest = std::max(highest, NumberOf(entry.path().filename().string()));
    return "level-" + std::to_string(highest + 1) + ".json";
}

Levels::LevelBlueprint OwnLevels::Read(const std::string& name) const
{
    if (!IsLevelName(name)) throw Engine::DataError(name + ": not the name of a level of yours");
    return Levels::LevelReader::ReadFromFileSystem(folder_ / name);
}

std::vector<OwnLevels::Entry> OwnLevels::List() const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (IsLevelName(entry.path().filename().string())) names.push_back(entry.path().filename().string());
    // By number, as plain text order would put level-10 before level-2.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NumberOf(a) < NumberOf(b); });
    const Marks marks = ReadMarks();
    std::vector<Entry> entries;
    for (const std::string& name : names) {
        Entry e;
        e.name = name;
        // A file that does not read still gets its entry, with the reason, instead of ending the
        // list.
        try {
            e.blueprint = Read(name);
        } catch (const Engine::DataError& error) {
            e.problem = error.what();
        }
        e.solved = marks.solved.count(name) != 0;
        if (auto t = marks.themes.find(name); t != marks.themes.end()) e.theme = t->second;
        entries.push_back(std::move(e));
    }
    return entries;
}

std::string OwnLevels::Save(const Levels::LevelBlueprint& blueprint, int theme, const std::string& wanted, std::string& error)
{
    try {
        Levels::LevelReader::Check(blueprint, "the level");
    } catch (const Engine::DataError& e) {
        error = e.what();
        return {};
    }
    if (!wanted.empty() && !IsLevelName(wanted)) {
        error = wanted + ": not the name of a level of yours";
        return {};
    }
    if (!Engine::FileSystem::EnsureFolder(dataFolder_) || !Engine::FileSystem::EnsureFolder(folder_)) {
        error = "cannot make the folder " + folder_.string();
        return {};
    }
    const std::string name = wanted.empty() ? NewName() : wanted;
    error = Engine::FileSystem::WriteFileAtomically(folder_ / name, Levels::LevelReader::ToJson(blueprint).dump(2) + "\n");
    if (!error.empty()) return {};
    Marks marks = ReadMarks();
    // A changed level has not been solved yet.
    marks.solved.erase(name);
    marks.themes[name] = theme;
    // The level itself is on the disk by now, so a failure here is logged and the save still
    // counts.
    if (const std::string problem = WriteMarks(marks); !problem.empty())
        Engine::Log::Error("Levels - the marks of your levels were not saved: " + problem);
    return name;
}

std::string OwnLevels::Duplicate(const std::string& name, std::string& error)
{
    Levels::LevelBlueprint blueprint;
    try {
        blueprint = Read(name);
    } catch (const Engine::DataError& e) {
        error = e.what();
        return {};
    }
    // The empty name makes Save pick a new number; the theme goes along, the solved mark does not.
    return Save(blueprint, ThemeOf(name), {}, error);
}

bool OwnLevels::Delete(const std::string& name, std::string& error)
{
    if (!IsLevelName(name)) {
        error = name + ": not the name of a level of yours";
        return false;
    }
    std::error_code ec;
    // remove also returns false without an error when there was no such file; ec tells the two
    // apart.
    if (!fs::remove(folder_ / name, ec)) {
        error = ec ? ec.message() : name + " is not there";
        return false;
    }
    Marks marks = ReadMarks();
    // NewName can hand this number out again once the highest level is gone, so its marks go with
    // the file.
    marks.solved.erase(name);
    marks.themes.erase(name);
    WriteMarks(marks);
    return true;
}

void OwnLevels::MarkSolved(const std::string& name)
{
    Marks marks = ReadMarks();
    if (!marks.solved.insert(name).second) return;
    if (const std::string problem = WriteMarks(marks); !problem.empty())
        Engine::Log::Error("Levels - the marks of your levels were not saved: " + problem);
}

bool OwnLevels::IsSolved(const std::string& name) const { return ReadMarks().solved.count(name) != 0; }

int OwnLevels::ThemeOf(const std::string& name) const
{
    const Marks marks = ReadMarks();
    const auto t = marks.themes.find(name);
    return t == marks.themes.end() ? 0 : t->second;
}

OwnLevels::Marks OwnLevels::ReadMarks() const
{
    Marks marks;
    const fs::path path = dataFolder_ / MARKS_FILE;
    const Engine::FileSystem::ReadOutcome read = Engine::FileSystem::ReadRegularFile(path, 1 << 20);
    if (read.missing) return marks;
    std::string problem = read.error;
    if (read.bytes) {
        // With exceptions off, broken text gives a value that is no object; solved and themes are
        // then null and fail the test below. A missing key falls back to an empty list or object
        // instead.
        const Engine::Json json = Engine::Json::parse(*read.bytes, nullptr, false);
        const Engine::Json solved = json.is_object() ? json.value("solved", Engine::Json::array()) : Engine::Json();
        const Engine::Json themes = json.is_object() ? json.value("themes", Engine::Json::object()) : Engine::Json();
        if (solved.is_array() && themes.is_object()) {
            for (const auto& s : solved)
                if (s.is_string()) marks.solved.insert(s.get<std::string>());
            // Themes outside 0..15 are left out, so ThemeOf gives 0 for them.
            for (const auto& [key, value] : themes.items())
                if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 16) marks.themes[key] = value.get<int>();
            return marks;
        }
        problem = "not a marks file";
    }
    // Kept aside rather than overwritten, so that nothing the player had is lost.
    std::error_code ec;
    fs::rename(path, dataFolder_ / (std::string(MARKS_FILE) + ".bad"), ec);
    marksProblem_ = path.string() + ": " + problem + "; kept as " + MARKS_FILE + ".bad";
    Engine::Log::Error("Levels - " + marksProblem_);
    return marks;
}

std::string OwnLevels::WriteMarks(const Marks& marks) const
{
    Engine::Json json = Engine::Json::object();
    json["solved"] = Engine::Json::array();
    for (const auto& s : marks.solved) json["solved"].push_back(s);
    json["themes"] = Engine::Json::object();
    for (const auto& [name, theme] : marks.themes) json["themes"][name] = theme;
    return Engine::FileSystem::WriteFileAtomically(dataFolder_ / MARKS_FILE, json.dump(2) + "\n");
}

} // namespace Game::Editor
