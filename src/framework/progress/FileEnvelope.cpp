#include "engine/FileSystem.h"
#include "framework/progress/FileEnvelope.h"

namespace Quillon::Progress::FileEnvelope {

std::string WriteText(const std::filesystem::path& path, const std::string& json, const Cryptography::Key& key)
{
    std::filesystem::path folder = path.parent_path();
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

void RemoveLeftovers(const std::filesystem::path& path)
{
    // The atomic writer's temporaries are named "." + file name + "." + digits + ".tmp".
    const std::string prefix = "." + path.filename().string() + ".";
    const std::string suffix = ".tmp";
    std::error_code ec;
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (middle.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code ignored;
        std::filesystem::remove(it->path(), ignored);
    }
}

} // namespace Quillon::Progress::FileEnvelope
