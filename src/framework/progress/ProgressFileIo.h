#pragma once
#include "engine/Background.h"
#include "engine/FileSystem.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/cryptography/AesEncryptor.h"
#include "framework/progress/FileEnvelope.h"
#include "framework/progress/BlockingQueue.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quillon::Progress {

// Keeps one record in a main and a backup file, both encrypted. Reading happens once, synchronously; saves are
// deep copies handed to a writer thread, which writes them one by one in order. A build without threads writes
// each save at once instead (a small file: well under a millisecond). T needs Copy() and JSON conversions
// (MEADOW_JSON_RECORD).
template <typename T> class ProgressFileIo {
public:
    // Turns a decrypted text into a record; throws when the text is not one.
    using Parser = std::function<T(const std::string& text)>;

    static T ParseRecord(const std::string& text)
    {
        Engine::Json json = Engine::Json::parse(text);
        if (!json.is_object()) throw std::runtime_error("not a record");
        return json.template get<T>();
    }

    ProgressFileIo(std::filesystem::path mainFilePath, std::filesystem::path backupFilePath, const Cryptography::Key& key,
                   Parser parser = &ProgressFileIo::ParseRecord)
        : key_(key), parser_(std::move(parser)), mainFilePath_(std::move(mainFilePath)),
          backupFilePath_(std::move(backupFilePath))
    {
        if constexpr (Engine::THREADS_AVAILABLE) {
            writeThread_ = std::thread([this] {
                Prepare();
                WriterLoop();
            });
        } else {
            Prepare();
            writing_ = true;
        }
    }
    ~ProgressFileIo() { Quit(); }
    ProgressFileIo(const ProgressFileIo&) = delete;
    ProgressFileIo& operator=(const ProgressFileIo&) = delete;

    // Main file first, then the backup; anything unreadable counts as absent and is set aside (renamed with a
    // time stamp) before the first save could overwrite it.
    std::optional<T> ReadFileSynchronously()
    {
        return FileEnvelope::ReadFirst(
            mainFilePath_, backupFilePath_, key_, [&](const std::string& text) -> std::optional<T> { return parser_(text); },
            FileEnvelope::Unreadable::SET_ASIDE, &setAside_);
    }
    // The files the read set aside, where they are now.
    const std::vector<std::filesystem::path>& SetAsideFiles() const { return setAside_; }

    // Reads without changing anything on disk unless told to set unreadable files aside.
    static std::optional<T> Read(const std::filesystem::path& mainPath, const std::filesystem::path& backupPath,
                                 const Cryptography::Key& key, const Parser& parser = &ProgressFileIo::ParseRecord,
                                 FileEnvelope::Unreadable unreadable = FileEnvelope::Unreadable::KEEP)
    {
        return FileEnvelope::ReadFirst(
            mainPath, backupPath, key, [&](const std::string& text) -> std::optional<T> { return parser(text); },
            unreadable);
    }

    // Costs the caller one deep copy and one queue insertion.
    void WriteFileAsynchronously(const T& progressFile)
    {
        if constexpr (!Engine::THREADS_AVAILABLE) {
            if (writing_) WriteOne(progressFile);
            else Engine::Log::Write(Engine::Log::Level::WARNING, Engine::Log::PROGRESS, "save after quit not written");
            return;
        }
        if (!writeThread_.joinable()) {
            Engine::Log::Write(Engine::Log::Level::WARNING, Engine::Log::PROGRESS, "save after quit not written");
            return;
        }
        writeQueue_.Add(progressFile.Copy());
    }

    // Writes everything queued so far, then stops the writer. Safe to call more than once.
    void Quit()
    {
        writing_ = false;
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

    // The latest write failed, or the store the data folder is copied to did; cleared by the next success.
    bool IsFailing() const { return failing_.load() || Engine::FileSystem::StoreFailing(); }


private:
    void Prepare()
    {
        // Before the first save: what a crash left half-written is of no use.
        FileEnvelope::RemoveLeftovers(mainFilePath_);
        FileEnvelope::RemoveLeftovers(backupFilePath_);
        // The player should learn at once, not at the first completed level, that nothing will be kept.
        ReportOutcome(Engine::FileSystem::ProbeWritable(mainFilePath_));
    }

    void WriterLoop()
    {
        for (;;) {
            std::optional<T> entry = writeQueue_.Take();
            if (!entry) return;
            WriteOne(*entry);
        }
    }

    // A failed write keeps the previous files; the next save tries again.
    void WriteOne(const T& entry)
    {
        std::string error;
        try {
            error = WriteFile(mainFilePath_, entry, key_);
            if (error.empty()) error = FileEnvelope::CopyOver(mainFilePath_, backupFilePath_);
        } catch (const std::exception& e) {
            error = e.what();
        }
        ReportOutcome(error);
    }

    // Said once when saving stops working and once when it works again, not on every save in between.
    void ReportOutcome(const std::string& error)
    {
        const bool wasFailing = failing_.exchange(!error.empty());
        if (!error.empty() && !wasFailing)
            Engine::Log::Write(Engine::Log::Level::ERROR, Engine::Log::PROGRESS,
                               "save failed, progress is not being kept until saving works again: " + error);
        else if (error.empty() && wasFailing)
            Engine::Log::Write(Engine::Log::Level::INFO, Engine::Log::PROGRESS, "saving works again");
    }

    const Cryptography::Key key_;
    const Parser parser_;
    const std::filesystem::path mainFilePath_;
    const std::filesystem::path backupFilePath_;
    std::atomic<bool> failing_{false};
    std::vector<std::filesystem::path> setAside_;
    BlockingQueue<std::optional<T>> writeQueue_;
    std::thread writeThread_;
    bool writing_ = false; // without threads: saves are taken until Quit
};

} // namespace Quillon::Progress
