#pragma once
#include "engine/FileSystem.h"
#include "framework/cryptography/AesEncryptor.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Quillon::Progress {

namespace FileEnvelope {
// The record's compact JSON, encrypted, written atomically. Empty on success, else what went wrong.
std::string WriteText(const std::filesystem::path& path, const std::string& json, const Cryptography::Key& key);
// Replaces the backup with the bytes of the main file, atomically. Empty on success, else what went wrong.
std::string CopyOver(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes the temporary files that a write cut short by a crash left beside the file.
void RemoveLeftovers(const std::filesystem::path& path);
// The decrypted text of the first of the two files that exists and decrypts; none when neither does.
// The parser decides whether the text is a record; a throwing parser passes the file over.
template <typename Parse> auto ReadFirst(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath,
                                         const Cryptography::Key& key, Parse parse) -> decltype(parse(std::string{}));
} // namespace FileEnvelope

template <typename Parse>
auto FileEnvelope::ReadFirst(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath,
                             const Cryptography::Key& key, Parse parse) -> decltype(parse(std::string{}))
{
    for (const auto* path : {&mainPath, &backupPath}) {
        try {
            std::error_code ec;
            if (!std::filesystem::exists(*path, ec)) continue;
            std::optional<std::string> bytes = Engine::FileSystem::ReadFile(*path);
            if (!bytes) continue;
            std::string text = Cryptography::AesEncryptor::DecryptString(Cryptography::Bytes(bytes->begin(), bytes->end()), key);
            return parse(text);
        } catch (...) {
            // Unreadable, damaged or foreign: try the next file.
        }
    }
    return {};
}

} // namespace Quillon::Progress
