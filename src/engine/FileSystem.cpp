#include "engine/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Engine::FileSystem {
namespace {
std::mutex folderMutex;
std::filesystem::path overrideFolder;
std::string heldBack;

std::string ErrnoText(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}
} // namespace

ReadOutcome ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    ReadOutcome outcome;
    // Non-blocking, so that a FIFO opens at once (and is then refused as not a regular file).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        outcome.missing = errno == ENOENT || errno == ENOTDIR;
        outcome.error = std::strerror(errno);
        return outcome;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        outcome.error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        outcome.error = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        outcome.error = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                outcome.error = std::strerror(errno);
                break;
            }
            if (n == 0) {
                outcome.bytes = std::move(bytes);
                break;
            }
            // The file may grow while it is read.
            if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                outcome.error = "larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return outcome;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) { return ReadRegularFile(path).bytes; }

std::string WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes)
{
    if (std::string reason = HeldBackReason(); !reason.empty()) return reason;
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    thread_local std::mt19937_64 rng(std::random_device{}());
    std::filesystem::path temp = folder / ("." + path.filename().string() + "." + std::to_string(rng() % 1000000000) + ".tmp");

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return ErrnoText("cannot create", temp);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string error = ErrnoText("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return error;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string error = ErrnoText("cannot flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return error;
    }
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string error = ErrnoText("cannot rename onto", path);
        ::unlink(temp.c_str());
        return error;
    }
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

namespace {
std::atomic<bool> storeFailing{false};
} // namespace

void SetStoreFailing(bool failing) { storeFailing = failing; }
bool StoreFailing() { return storeFailing; }

std::string ProbeWritable(const std::filesystem::path& path)
{
    if (std::string reason = HeldBackReason(); !reason.empty()) return reason;
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    if (!EnsureFolder(folder)) return "cannot create folder " + folder.string();
    thread_local std::mt19937_64 rng(std::random_device{}());
    const std::filesystem::path temp =
        folder / ("." + path.filename().string() + "." + std::to_string(rng() % 1000000000) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return ErrnoText("cannot create", temp);
    const bool written = ::write(fd, "x", 1) == 1;
    std::string error = written ? std::string() : ErrnoText("cannot write", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
}

std::filesystem::path DataFolder()
{
    {
        std::lock_guard lock(folderMutex);
        if (!overrideFolder.empty()) return overrideFolder;
    }
    // Only absolute folders: a relative one would put the player's data wherever the game happened to be started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "meadowstep";
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable && *variable == '/') {
        home = variable;
    } else {
        // HOME empty or unset: the account's own home folder, as the system knows it.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
            found->pw_dir[0] == '/')
            home = found->pw_dir;
    }
    if (home.empty()) return {};
    return std::filesystem::path(home) / ".local" / "share" / "meadowstep";
}

std::filesystem::path PicturesFolder()
{
    const char* homeText = std::getenv("HOME");
    const std::filesystem::path home = homeText && *homeText ? homeText : ".";
    auto accept = [&home](std::string value) -> std::filesystem::path {
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
        if (value == "$HOME") return home;
        if (!value.empty() && value[0] == '/' && value.find('$') == std::string::npos) return value;
        return {};
    };
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg)
        if (auto folder = accept(xdg); !folder.empty()) return folder;
    const char* configText = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path config = configText && *configText ? std::filesystem::path(configText) : home / ".config";
    if (const auto text = ReadRegularFile(config / "user-dirs.dirs", 64 * 1024).bytes) {
        std::size_t at = 0;
        while (at < text->size()) {
            std::size_t end = text->find('\n', at);
            if (end == std::string::npos) end = text->size();
            const std::string line = text->substr(at, end - at);
            at = end + 1;
            const std::string key = "XDG_PICTURES_DIR=";
            if (line.rfind(key, 0) != 0) continue;
            if (auto folder = accept(line.substr(key.size())); !folder.empty()) return folder;
        }
    }
    return home / "Pictures";
}

void SetDataFolder(const std::filesystem::path& folder)
{
    std::lock_guard lock(folderMutex);
    overrideFolder = folder;
}

void HoldBackWrites(const std::string& reason)
{
    std::lock_guard lock(folderMutex);
    heldBack = reason;
}

std::string HeldBackReason()
{
    std::lock_guard lock(folderMutex);
    return heldBack;
}

std::filesystem::path SetAsideNumbered(const std::filesystem::path& path, const std::string& label)
{
    if (!HeldBackReason().empty()) return {};
    const auto numbered = [&](int n) { return std::filesystem::path(path.string() + "." + label + "-" + std::to_string(n)); };
    std::error_code ec;
    int free = 0;
    for (int n = 1; n <= MAX_SET_ASIDE && free == 0; ++n)
        if (!std::filesystem::exists(std::filesystem::symlink_status(numbered(n), ec))) free = n;
    if (free == 0) {
        std::filesystem::remove(numbered(1), ec);
        for (int n = 2; n <= MAX_SET_ASIDE; ++n) std::filesystem::rename(numbered(n), numbered(n - 1), ec);
        free = MAX_SET_ASIDE;
    }
    std::filesystem::rename(path, numbered(free), ec);
    return ec ? std::filesystem::path() : numbered(free);
}

bool EnsureFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    ::chmod(folder.c_str(), 0700);
    return true;
}

} // namespace Engine::FileSystem
