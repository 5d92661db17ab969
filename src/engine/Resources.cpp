#include "engine/Resources.h"

#include "engine/Error.h"
#include "engine/FileSystem.h"

#include <unistd.h>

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
    std::error_code ec;
    std::filesystem::path exe = ExecutableFolder();
    // build/bin/meadowstep -> data/ two folders up; an installed layout keeps data/ beside bin/.
    for (auto candidate : {exe / ".." / ".." / "data", exe / ".." / "data", exe / "data"}) {
        if (std::filesystem::is_directory(candidate / "Levels", ec)) return std::filesystem::weakly_canonical(candidate, ec);
    }
    return std::filesystem::path("data");
}

std::filesystem::path Root()
{
    auto& root = RootSlot();
    if (root.empty()) root = FindDefaultRoot();
    return root;
}

void SetRoot(const std::filesystem::path& root) { RootSlot() = root; }

std::optional<std::string> LoadText(const std::string& resourcePath)
{
    std::filesystem::path relative(resourcePath);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    if (!relative.has_extension()) relative += ".json";
    return FileSystem::ReadFile(Root() / relative);
}

std::string LoadTextOrFail(const std::string& resourcePath)
{
    auto text = LoadText(resourcePath);
    if (!text) throw DataError(resourcePath + ": resource not found under " + Root().string());
    return *text;
}

} // namespace Engine::Resources
