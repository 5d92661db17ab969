#include "engine/Resources.h"

#include "engine/Error.h"
#include "engine/FileSystem.h"

#include <unistd.h>

#ifndef MEADOWSTEP_DATA_FROM_BIN
#define MEADOWSTEP_DATA_FROM_BIN "../share/meadowstep"
#endif

namespace Engine::Resources {
namespace {
std::filesystem::path& RootSlot()
{
    static std::filesystem::path root;
    return root;
}

std::filesystem::path ExecutableFolder()
{
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return {};
    buffer[n] = '\0';
    return std::filesystem::path(buffer).parent_path();
}
} // namespace

std::filesystem::path FindDefaultRoot()
{
    // The data lie where the install put them relative to the program (bin/../share/meadowstep); the build tree
    // mirrors that layout, so an installed game and a built one find theirs the same way, and neither looks at
    // the folder it was built from.
    std::error_code ec;
    const std::filesystem::path root = ExecutableFolder() / MEADOWSTEP_DATA_FROM_BIN;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(root, ec);
    return ec ? root.lexically_normal() : canonical;
}

std::filesystem::path Root()
{
    auto& root = RootSlot();
    if (root.empty()) root = FindDefaultRoot();
    return root;
}

void SetRoot(const std::filesystem::path& root) { RootSlot() = root; }

FileSystem::ReadOutcome ReadResource(const std::string& resourcePath)
{
    std::filesystem::path relative(resourcePath);
    FileSystem::ReadOutcome outside;
    outside.missing = true;
    outside.error = "not a resource path";
    if (relative.is_absolute()) return outside;
    for (const auto& part : relative)
        if (part == "..") return outside;
    if (!relative.has_extension()) relative += ".json";
    return FileSystem::ReadRegularFile(Root() / relative);
}

std::optional<std::string> LoadText(const std::string& resourcePath) { return ReadResource(resourcePath).bytes; }

std::string LoadTextOrFail(const std::string& resourcePath)
{
    auto text = LoadText(resourcePath);
    if (!text) throw DataError(resourcePath + ": resource not found under " + Root().string());
    return *text;
}

} // namespace Engine::Resources
