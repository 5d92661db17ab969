/*
 * Writes encrypted text and its backup copy to disk, and clears up the files around them.
 * WriteText and CopyOver return an empty string on success and an error text otherwise. A file
 * that ReadFirst passes over goes to ReportUnreadable, which may have SetAside rename it and then
 * logs where it ended up. SetAside and RemoveLeftovers touch nothing while HeldBackReason gives a
 * reason.
 */
#include "engine/FileSystem.h"
#include "framework/progress/FileEnvelope.h"

#include <chrono>
#include <ctime>

namespace Quillon::Progress::FileEnvelope {

std::string WriteText(const std::filesystem::path& path, const std::string& json, const Cryptography::Key& key)
{
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent path, and then there is no folder to create.
    if (!folder.empty() && !Engine::FileSystem::EnsureFolder(folder)) return "cannot create folder " + folder.string();
    Cryptography::Bytes encrypted = Cryptography::AesEncryptor::EncryptString(json, key);
    return Engine::FileSystem::WriteFileAtomically(path, std::string(encrypted.begin(), encrypted.end()));
}

std::string CopyOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::optional<std::string> bytes = Engine::FileSystem::ReadFile(from);
    if (!bytes) return "cannot read " + from.string();
    return Engine::FileSystem::WriteFileAtomically(to, *bytes);
}

std::filesystem::path SetAside(const std::filesystem::path& path, const std::string& label, bool copy)
{
    if (!Engine::FileSystem::HeldBackReason().empty()) return {};
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = path.filename().string() + "." + label + "-" + stamp;
    // The stamp only resolves seconds, so a second file in the same second gets "-1", then "-2" up
    // to "-99"; after that the result is empty.
    for (int n = 0; n < 100; ++n) {
        std::filesystem::path target = path.parent_path() / (n == 0 ? base : base + "-" + std::to_string(n));
        std::error_code ec;
        // On POSIX a rename silently replaces an existing target, so a taken name is skipped, as
        // is one that cannot be checked.
        if (std::filesystem::exists(target, ec) || ec) continue;
        if (copy) std::filesystem::copy_file(path, target, ec);
        else std::filesystem::rename(path, target, ec);
        return ec ? std::filesystem::path() : target;
    }
    return {};
}

std::filesystem::path ReportUnreadable(const std::filesystem::path& path, const std::string& reason,
                                       Unreadable unreadable)
{
    std::filesystem::path aside;
    std::string message = path.filename().string() + " cannot be read (" + reason + ")";
    // Tested here as well as in SetAside, whose empty result alone could not tell this case from a
    // failed rename.
    if (unreadable == Unreadable::SET_ASIDE && !Engine::FileSystem::HeldBackReason().empty()) {
        message += "; left in place, since another copy of the game holds the folder";
    } else if (unreadable == Unreadable::SET_ASIDE) {
        aside = SetAside(path);
        message += aside.empty() ? "; it could not be set aside and is left in place"
                                 : "; set aside as " + aside.filename().string() + " so that nothing overwrites it";
    }
    Engine::Log::Write(Engine::Log::Level::ERROR, Engine::Log::PROGRESS, message);
    return aside;
}

void RemoveLeftovers(const std::filesystem::path& path)
{
    // Another copy of the game may be writing these very files.
    if (!Engine::FileSystem::HeldBackReason().empty()) return;
    // The atomic writer's temporaries are named "." + file name + "." + digits + ".tmp".
    const std::string prefix = "." + path.filename().string() + ".";
    const std::string suffix = ".tmp";
    std::error_code ec;
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The strict size test demands at least one character in the middle and keeps the
        // subtraction below from wrapping. For "save.dat", ".save.dat.42.tmp" has 16 characters
        // against 10 + 4, leaving "42".
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (middle.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code ignored;
        // A failed removal gets its own error code, because setting `ec` would end the loop.
        std::filesystem::remove(it->path(), ignored);
    }
}

} // namespace Quillon::Progress::FileEnvelope
