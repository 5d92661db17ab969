/*
 * Loads JSON texts files into a map from name to asset and source file, and answers lookups from
 * it. LoadFolder passes each file to AddFile, which reads it and hands the content to AddText;
 * there ReadAsset checks and builds each entry before the map is touched. Shared keeps one
 * library, loaded on first use, until ResetShared drops it.
 */
#include "framework/assets/LocalizedTextLibrary.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Quillon::Assets {
namespace {

// A function-local static is constructed on the first call, so the slot exists even if another
// static's initialiser asks for it.
std::unique_ptr<LocalizedTextLibrary>& SharedSlot()
{
    static std::unique_ptr<LocalizedTextLibrary> shared;
    return shared;
}

// Works in two passes: the first demands each of the thirteen fields as a string, the second
// rejects any member beyond them.
std::shared_ptr<LocalizedTextAsset> ReadAsset(const Engine::Json& json, const std::string& name, const std::string& source)
{
    const std::string where = source + ": text \"" + name + "\"";
    if (!json.is_object()) throw Engine::DataError(where + " is not an object of the thirteen language texts");
    auto asset = std::make_shared<LocalizedTextAsset>();
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        const char* field = LocalizedTextAsset::FIELD_NAMES[static_cast<std::size_t>(i)];
        auto it = json.find(field);
        if (it == json.end()) throw Engine::DataError(where + " lacks \"" + field + "\"");
        if (!it->is_string()) throw Engine::DataError(where + ": \"" + field + "\" is not a string");
        // The index picks both the field name and the enumeration value, so the two orders must
        // agree: at 3, "french" is stored through LanguageEnum::fr.
        asset->Field(static_cast<LanguageEnum>(i)) = it->get<std::string>();
    }
    // A misspelt language would otherwise leave its text silently missing.
    for (const auto& item : json.items()) {
        const std::string& member = item.key();
        auto known = std::find_if(LocalizedTextAsset::FIELD_NAMES.begin(), LocalizedTextAsset::FIELD_NAMES.end(),
                                  [&](const char* f) { return member == f; });
        if (known == LocalizedTextAsset::FIELD_NAMES.end())
            throw Engine::DataError(where + " has an unknown member \"" + member + "\"");
    }
    return asset;
}

} // namespace

LocalizedTextLibrary LocalizedTextLibrary::LoadFolder(const std::string& resourceFolder)
{
    std::filesystem::path folder = Engine::Resources::Root() / resourceFolder;
    std::error_code ec;
    // With an error code passed in, a failed check returns false instead of throwing a filesystem
    // error, so it ends in the DataError below.
    if (!std::filesystem::is_directory(folder, ec))
        throw Engine::DataError("texts folder \"" + resourceFolder + "\" not found in the resources");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorting fixes which file is blamed for a duplicate: if
    // a.json and b.json both define one name, the error comes while reading b.json and points to
    // a.json.
    std::sort(files.begin(), files.end());
    LocalizedTextLibrary library;
    for (const auto& file : files) library.AddFile(resourceFolder + "/" + file);
    return library;
}

void LocalizedTextLibrary::AddFile(const std::string& resourcePath)
{
    auto text = Engine::Resources::LoadText(resourcePath);
    if (!text) throw Engine::DataError(resourcePath + ": texts file not found");
    AddText(*text, resourcePath);
}

void LocalizedTextLibrary::AddText(const std::string& jsonText, const std::string& sourceName)
{
    Engine::Json doc = Engine::JsonText::Parse(jsonText, sourceName);
    if (!doc.is_object()) throw Engine::DataError(sourceName + ": not a texts file (expected an object of texts by name)");
    // Read the whole file before adding anything, so a bad file leaves the library as it was.
    std::vector<std::pair<std::string, LocalizedTextAssetRef>> read;
    for (const auto& [name, value] : doc.items()) {
        if (auto it = assets_.find(name); it != assets_.end())
            throw Engine::DataError(sourceName + ": text \"" + name + "\" is already defined in " + it->second.source);
        read.emplace_back(name, ReadAsset(value, name, sourceName));
    }
    // Names already in the map were refused above, so this never replaces an asset from an earlier
    // file.
    for (auto& [name, asset] : read) assets_[name] = Entry{std::move(asset), sourceName};
}

LocalizedTextAssetRef LocalizedTextLibrary::Get(const std::string& name) const
{
    auto asset = GetOrNull(name);
    if (!asset) throw Engine::DataError("texts: no text named \"" + name + "\"");
    return asset;
}

// The returned pointer shares ownership, so the asset outlives the library if a component still
// holds it when ResetShared runs.
LocalizedTextAssetRef LocalizedTextLibrary::GetOrNull(const std::string& name) const
{
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.asset;
}

// The names come out sorted, because the map iterates in key order.
std::vector<std::string> LocalizedTextLibrary::Names() const
{
    std::vector<std::string> names;
    names.reserve(assets_.size());
    for (const auto& [name, entry] : assets_) names.push_back(name);
    return names;
}

// An unknown name gives an empty string, not an error.
std::string LocalizedTextLibrary::SourceOf(const std::string& name) const
{
    auto it = assets_.find(name);
    return it == assets_.end() ? std::string() : it->second.source;
}

// If loading throws, the slot stays empty and the next call tries again. The returned reference is
// valid only until ResetShared.
const LocalizedTextLibrary& LocalizedTextLibrary::Shared()
{
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<LocalizedTextLibrary>(LoadFolder());
    return *slot;
}

void LocalizedTextLibrary::ResetShared() { SharedSlot().reset(); }

} // namespace Quillon::Assets
