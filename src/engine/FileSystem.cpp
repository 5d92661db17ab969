/*
 * Reads and writes whole files through POSIX calls and works out which folders the game uses.
 * Reads give up at a size limit; writes go to a temporary file that is then renamed over the
 * target. Faults in reading, writing and probing come back as text rather than as thrown errors.
 * The folder lookups try an override or environment variable first and end at a default under the
 * home folder. The override is the one state shared between threads, guarded by folderMutex.
 */
#include "engine/FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::FileSystem {
namespace {
std::mutex folderMutex;
std::filesystem::path overrideFolder;

// Reads errno at the time of the call, so callers build the text before close or unlink, which may
// change it.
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
        // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either. The
        // error text is set as well as the flag.
        outcome.missing = errno == ENOENT || errno == ENOTDIR;
        outcome.error = std::strerror(errno);
        return outcome;
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the file checked is the one read
    // even if the path is replaced meanwhile.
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
                // The content is handed over only at end of file, so a read that fails or outgrows
                // the limit halfway leaves `bytes` unset rather than partial.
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
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (folder.empty()) folder = ".";
    thread_local std::mt19937_64 rng(std::random_device{}());
    // The temporary file sits beside the target because rename cannot move a file across file
    // systems.
    std::filesystem::path temp = folder / ("." + path.filename().string() + "." + std::to_string(rng() % 1000000000) + ".tmp");

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return ErrnoText("cannot create", temp);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop advances by what was taken: if 4096
        // of 10000 bytes go out, 5904 are left.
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
    // The content must reach the disk before the rename; otherwise a crash could leave the new
    // name on an incomplete file.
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
    // Flushing the folder makes the rename itself durable. The new content is already in place, so
    // a failure here is not reported.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

// Tries the real steps, creating a file in the folder and writing one byte, because permission
// bits alone would not reveal a full disk or a read-only mount. The target itself is not touched.
std::string ProbeWritable(const std::filesystem::path& path)
{
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    if (!EnsureFolder(folder)) return "cannot create folder " + folder.string();
    thread_local std::mt19937_64 rng(std::random_device{}());
    const std::filesystem::path temp =
        folder / ("." + path.filename().string() + "." + std::to_string(rng() % 1000000000) + ".tmp");
    // O_EXCL makes the open fail if the name already exists, so the probe never writes to or
    // removes a file it did not create.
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
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "meadowstep";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "meadowstep";
}

std::filesystem::path PicturesFolder()
{
    const char* homeText = std::getenv("HOME");
    const std::filesystem::path home = homeText && *homeText ? homeText : ".";
    // Turns one setting into a path, or an empty path when the form is not taken, which sends the
    // caller on to the next source. With HOME as /home/player, "$HOME/Shots" in quotes becomes
    // /home/player/Shots: the quotes go first, then the six characters of "$HOME/". An absolute
    // path with a "$" elsewhere is refused, since no other variable is expanded.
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
            // When the last line has no newline, this lands past the end of the text and ends the
            // loop.
            at = end + 1;
            const std::string key = "XDG_PICTURES_DIR=";
            if (line.rfind(key, 0) != 0) continue;
            if (auto folder = accept(line.substr(key.size())); !folder.empty()) return folder;
        }
    }
    return home / "Pictures";
}

// An empty path removes the override, and DataFolder goes back to the environment.
void SetDataFolder(const std::filesystem::path& folder)
{
    std::lock_guard lock(folderMutex);
    overrideFolder = folder;
}

bool EnsureFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    // A folder that already exists keeps its permissions; only one made here is narrowed to the
    // owner. The error_code forms report failure without throwing.
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    ::chmod(folder.c_str(), 0700);
    return true;
}

} // namespace Engine::FileSystem
