#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// Keeps other copies of the game off one data folder for as long as it is held: an advisory lock on a small file
// in the folder, which the system lets go of when the process ends however it ends, so a crash never leaves the
// folder stuck.
class DataFolderLock {
public:
    enum class Outcome {
        HELD,   // this process has the folder
        BUSY,   // another process holds it
        NO_LOCK // the lock file cannot be made (a read-only or missing folder): nothing can be saved there anyway
    };

    static constexpr const char* FILE_NAME = "meadowstep.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome Result() const { return outcome_; }
    // The holder's process id as it wrote it (0 when unknown), when BUSY.
    long HolderPid() const { return holderPid_; }
    // What went wrong, when NO_LOCK.
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::NO_LOCK;
    long holderPid_ = 0;
    std::string error_;
};

} // namespace Engine
