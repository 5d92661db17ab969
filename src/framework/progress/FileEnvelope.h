#pragma once
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "framework/cryptography/AesEncryptor.h"

#include <exception>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::Progress {

namespace FileEnvelope {
// The record's compact JSON, encrypted, written atomically. Empty on success, else what went wrong.
std::string WriteText(const std::filesystem::path& path, const std::string& json, const Cryptography::Key& key);
// Replaces the backup with the bytes of the main file, atomically. Empty on success, else what went wrong.
std::string CopyOver(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes the temporary files that a write cut short by a crash left beside the file.
void RemoveLeftovers(const std::filesystem::path& path);
// Renames an unreadable file out of the way, to "<name>.<label>-<UTC time stamp>", so that the next save
// cannot overwrite what may be the player's only copy (a mistyped key, a damaged block); with `copy` the file
// stays and a copy goes aside (a record that was repaired on reading). Returns the new path, empty when it failed
// or another copy of the game holds the folder.
std::filesystem::path SetAside(const std::filesystem::path& path, const std::string& label = "unreadable",
                               bool copy = false);

// What to do with a file that exists but cannot be read as a record.
enum class Unreadable { KEEP, SET_ASIDE };

// The parsed record of the first of the two files that exists, decrypts and parses; none when neither does.
// The parser decides whether the text is a record; a throwing parser passes the file over. Every file passed over
// is logged with the reason and, with SET_ASIDE, renamed out of the way.
// The files set aside are added to `setAside` when given.
template <typename Parse>
auto ReadFirst(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath,
               const Cryptography::Key& key, Parse parse, Unreadable unreadable = Unreadable::KEEP,
               std::vector<std::filesystem::path>* setAside = nullptr) -> decltype(parse(std::string{}));

// Logs why the file was passed over; returns where it was set aside, empty when it stayed.
std::filesystem::path ReportUnreadable(const std::filesystem::path& path, const std::string& reason,
                                       Unreadable unreadable);
} // namespace FileEnvelope

template <typename Parse>
auto FileEnvelope::ReadFirst(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath,
                             const Cryptography::Key& key, Parse parse, Unreadable unreadable,
                             std::vector<std::filesystem::path>* setAside) -> decltype(parse(std::string{}))
{
    for (const auto* path : {&mainPath, &backupPath}) {
        std::string reason;
        try {
            const Engine::FileSystem::ReadOutcome read = Engine::FileSystem::ReadRegularFile(*path);
            if (read.missing) continue;
            if (!read.bytes) {
                reason = read.error;
            } else {
                std::string text =
                    Cryptography::AesEncryptor::DecryptString(Cryptography::Bytes(read.bytes->begin(), read.bytes->end()), key);
                return parse(text);
            }
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
            reason = "unknown fault";
        }
        // Unreadable, damaged or foreign: say so, keep it safe, try the next file.
        const std::filesystem::path aside = ReportUnreadable(*path, reason, unreadable);
        if (setAside && !aside.empty()) setAside->push_back(aside);
    }
    return {};
}

} // namespace Quillon::Progress
