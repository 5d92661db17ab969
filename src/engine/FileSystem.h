#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::FileSystem {

// Files the game reads are small; anything larger is not one of ours.
inline constexpr std::size_t MAX_READ_BYTES = 16 * 1024 * 1024;

struct ReadOutcome {
    std::optional<std::string> bytes; // the whole content, when it could be read
    bool missing = false;             // nothing is there
    std::string error;                // why it could not be read
};

// Reads a whole regular file of at most maxBytes. A FIFO, device, folder or socket is refused without blocking
// (the open does not wait for a writer), as is a link to one.
ReadOutcome ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes = MAX_READ_BYTES);

// Reads a whole regular file; empty when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a whole file so that a crash at any moment leaves either the old or the new content: a temporary file in
// the same folder, flushed to disk, renamed over the target, then the folder flushed. Files are readable by the
// player only. Returns an empty string on success, else what went wrong.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// Whether `path` could be written (its folder created when missing): makes and removes a small temporary file
// named as WriteFileAtomically names its own, so that one left by a crash is cleared with theirs.
// Empty when it can, else what went wrong.
std::string ProbeWritable(const std::filesystem::path& path);

// The player's data folder: --data-dir if set, else $XDG_DATA_HOME/meadowstep, else ~/.local/share/meadowstep.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);
// The player's pictures folder, where screenshots go: XDG_PICTURES_DIR from the environment, else from
// $XDG_CONFIG_HOME/user-dirs.dirs (only "$HOME/..." or an absolute path is taken: the file is never run), else
// ~/Pictures.
std::filesystem::path PicturesFolder();

// Creates the data folder (readable by the player only) when first needed.
bool EnsureFolder(const std::filesystem::path& folder);

} // namespace Engine::FileSystem
