/*
 * Keeps preferences in a map in memory, fills it from a JSON file on construction and writes the
 * whole map back on Save. Load tells a missing file, which is a normal start, from one that cannot
 * be read or parsed, which is logged, noted in loadProblem_ and moved aside. The shared instance
 * lives in one slot, filled on first use or replaced by ResetShared. Setters change memory only,
 * so a change lasts beyond the object only if Save follows.
 */
#include "engine/Preferences.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {
std::unique_ptr<Preferences>& SharedSlot()
{
    static std::unique_ptr<Preferences> shared;
    return shared;
}
} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences& Preferences::Shared()
{
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<Preferences>(FileSystem::DataFolder() / "preferences.json");
    return *slot;
}

// Replaces the object itself: references taken from Shared before end here, and values not saved
// are lost. Called before the first Shared, it keeps the default file from being opened.
void Preferences::ResetShared(std::filesystem::path file) { SharedSlot() = std::make_unique<Preferences>(std::move(file)); }

void Preferences::Load()
{
    const FileSystem::ReadOutcome read = FileSystem::ReadRegularFile(file_);
    if (read.missing) return;
    // An unreadable or damaged file is set aside, never overwritten by the next save: it may hold what the player
    // chose (a language), and earlier damaged copies are kept beside it.
    if (!read.bytes) {
        loadProblem_ = file_.string() + ": cannot be read (" + read.error + "); starting with defaults";
        Log::Warning(loadProblem_);
        SetAside("unreadable");
        return;
    }
    // LoadFromText sets loadProblem_ first, and SetAside then appends the new file name to it.
    if (!LoadFromText(*read.bytes)) SetAside("damaged");
}

void Preferences::SetAside(const std::string& label)
{
    const std::filesystem::path aside = FileSystem::SetAsideNumbered(file_, label);
    if (aside.empty()) return;
    loadProblem_ += "; the file is kept as " + aside.filename().string();
    Log::Warning(file_.string() + ": set aside as " + aside.filename().string());
}

bool Preferences::LoadFromText(const std::string& text)
{
    values_.clear();
    loadProblem_.clear();
    // With exceptions turned off, bad syntax gives a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        loadProblem_ = file_.string() + ": not a preferences file (not a JSON object); starting with defaults";
        Log::Warning(loadProblem_);
        return false;
    }
    // The parser stores 7 as unsigned and -7 as signed, hence two range checks: 3000000000 is
    // unsigned, exceeds INT_MAX and is ignored. Save writes only what was accepted here or set
    // later.
    for (auto& [key, value] : doc.items()) {
        // Only whole numbers that fit an int: 2.5, true or 1e12 are not taken as something else.
        if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= INT_MIN &&
            value.get<std::int64_t>() <= INT_MAX)
            values_[key] = static_cast<int>(value.get<std::int64_t>());
        else if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX))
            values_[key] = static_cast<int>(value.get<std::uint64_t>());
        else if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            Log::Warning(file_.string() + ": ignoring preference \"" + key + "\" of unexpected type or range");
    }
    return true;
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int Preferences::GetInt(const std::string& key, int fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A key that holds a string gives the fallback too, although HasKey is true for it.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Preferences::SetInt(const std::string& key, int value) { values_[key] = value; }
void Preferences::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void Preferences::DeleteKey(const std::string& key) { values_.erase(key); }

bool Preferences::Save()
{
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        // Writes an int as a number and a string as a string, the two kinds LoadFromText accepts.
        std::visit([&](const auto& v) { doc[key] = v; }, entry.second);
    }
    if (!FileSystem::EnsureFolder(file_.parent_path())) {
        Log::Error("cannot create the folder of " + file_.string());
        return false;
    }
    std::string error = FileSystem::WriteFileAtomically(file_, doc.dump(2) + "\n");
    if (!error.empty()) {
        Log::Error("cannot save preferences: " + error);
        return false;
    }
    return true;
}

} // namespace Engine
