#pragma once
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/cryptography/AesEncryptor.h"
#include "framework/progress/FileEnvelope.h"
#include "framework/progress/BlockingQueue.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace Quillon::Progress {

// Keeps one record in a main and a backup file, both encrypted. Reading happens once, synchronously; saves are
// deep copies handed to a writer thread, which writes them one by one in order. T needs Copy() and JSON
// conversions (MEADOW_JSON_RECORD).
template <typename T> class ProgressFileIo {
public:
    ProgressFileIo(std::filesystem::path mainFilePath, std::filesystem::path backupFilePath, const Cryptography::Key& key)
        : key_(key), mainFilePath_(std::move(mainFilePath)), backupFilePath_(std::move(backupFilePath)),
          writeThread_([this] {
              // Before the first save: what a crash left half-written is of no use.
              FileEnvelope::RemoveLeftovers(mainFilePath_);
              FileEnvelope::RemoveLeftovers(backupFilePath_);
              WriterLoop();
          })
    {
    }
    ~ProgressFileIo() { Quit(); }
    ProgressFileIo(const ProgressFileIo&) = delete;
    ProgressFileIo& operator=(const ProgressFileIo&) = delete;

    // Main file first, then the backup; anything unreadable counts as absent.
    std::optional<T> ReadFileSynchronously() const { return Read(mainFilePath_, backupFilePath_, key_); }

    static std::optional<T> Read(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath,
                                 const Cryptography::Key& key)
    {
        return FileEnvelope::ReadFirst(mainPath, backupPath, key, [](const std::string& text) -> std::optional<T> {
            Engine::Json json = Engine::Json::parse(text);
            if (!json.is_object()) throw std::runtime_error("not a record");
            return json.template get<T>();
        });
    }

    // Costs the caller one deep copy and one queue insertion.
    void WriteFileAsynchronously(const T& progressFile)
    {
        if (!writeThread_.joinable()) {
            Engine::Log::Write(Engine::Log::Level::WARNING, Engine::Log::PROGRESS, "save after quit not written");
            return;
        }
        writeQueue_.Add(progressFile.Copy());
    }

    // Writes everything queued so far, then stops the writer. Safe to call more than once.
    void Quit()
    {
        if (!writeThread_.joinable()) return;
        writeQueue_.Add(std::nullopt);
        writeThread_.join();
    }

    static std::string WriteFile(const std::filesystem::path& filePath, const T& progressFile, const Cryptography::Key& key)
    {
        return FileEnvelope::WriteText(filePath, Engine::JsonText::Compact(Engine::Json(progressFile)), key);
    }

    // Synchronous, for development tools.
    static std::string WriteFileForDebugging(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath,
                                             const T& progressFile, const Cryptography::Key& key)
    {
        std::string error = WriteFile(mainPath, progressFile, key);
        return error.empty() ? FileEnvelope::CopyOver(mainPath, backupPath) : error;
    }

    const std::filesystem::path& MainFilePath() const { return mainFilePath_; }
    const std::filesystem::path& BackupFilePath() const { return backupFilePath_; }

private:
    void WriterLoop()
    {
        for (;;) {
            std::optional<T> entry = writeQueue_.Take();
            if (!entry) return;
            // A failed write keeps the previous files; the next save tries again.
            std::string error;
            try {
                error = WriteFile(mainFilePath_, *entry, key_);
                if (error.empty()) error = FileEnvelope::CopyOver(mainFilePath_, backupFilePath_);
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (!error.empty()) Engine::Log::Write(Engine::Log::Level::ERROR, Engine::Log::PROGRESS, "save failed: " + error);
        }
    }

    const Cryptography::Key key_;
    const std::filesystem::path mainFilePath_;
    const std::filesystem::path backupFilePath_;
    BlockingQueue<std::optional<T>> writeQueue_;
    std::thread writeThread_;
};

} // namespace Quillon::Progress
