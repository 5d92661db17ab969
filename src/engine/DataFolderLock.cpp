/*
 * Takes an exclusive flock on a file in the folder without waiting, and records the result for the
 * caller to ask about. The descriptor stays open for the object's lifetime, because closing it is
 * what releases the lock. The holder writes its process id into the file, and a copy that finds
 * the lock taken reads it back.
 */
#include "engine/DataFolderLock.h"

#include "engine/FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    if (!FileSystem::EnsureFolder(folder)) {
        error_ = "cannot create folder " + folder.string();
        return;
    }
    const std::filesystem::path file = folder / FILE_NAME;
    // Never truncated on open: the holder's process id stays readable for a second copy.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd_ < 0) {
        error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    int locked;
    do locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool busy = errno == EWOULDBLOCK;
        if (busy) {
            char text[32] = {};
            // One byte is left unread, so the zeroed buffer stays terminated for strtol.
            const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
            if (n > 0) holderPid_ = std::strtol(text, nullptr, 10);
            outcome_ = Outcome::BUSY;
        } else {
            error_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied only once the lock is held. Failing to record the id does not give up the lock.
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    }
    outcome_ = Outcome::HELD;
}

DataFolderLock::~DataFolderLock()
{
    if (fd_ >= 0) ::close(fd_);
}

} // namespace Engine
