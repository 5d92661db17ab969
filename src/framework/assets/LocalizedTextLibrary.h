#pragma once
#include "framework/assets/LocalizedTextAsset.h"

#include <map>
#include <string>
#include <vector>

namespace Quillon::Assets {

// The localised text assets of the game, read from the texts files (resources "texts/<name>.json"). Each file is
// a JSON object whose members are the assets by name; each asset is an object of the thirteen language texts
// ("english" ... "korean"), all required. Names are unique across the files.
class LocalizedTextLibrary {
public:
    // Every *.json of the resource folder, in file name order.
    static LocalizedTextLibrary LoadFolder(const std::string& resourceFolder = "texts");

    // Adds the assets of one texts file given by resource path ("texts/menus.json"); a missing or malformed file,
    // a malformed entry or a name already taken is a DataError naming the file and the entry.
    void AddFile(const std::string& resourcePath);
    // Adds the assets of a texts file's content; sourceName names it in messages.
    void AddText(const std::string& jsonText, const std::string& sourceName);

    // The asset of that name; a DataError when the texts have none.
    LocalizedTextAssetRef Get(const std::string& name) const;
    LocalizedTextAssetRef GetOrNull(const std::string& name) const;
    bool Contains(const std::string& name) const { return assets_.count(name) != 0; }
    std::vector<std::string> Names() const;
    // The file an asset came from.
    std::string SourceOf(const std::string& name) const;

    // The game's texts, loaded from the resources' texts folder on first use.
    static const LocalizedTextLibrary& Shared();
    // Drops the shared texts so that the next Shared() reads them again (tests, a change of resource folder).
    static void ResetShared();

private:
    struct Entry {
        LocalizedTextAssetRef asset;
        std::string source;
    };
    std::map<std::string, Entry> assets_;
};

} // namespace Quillon::Assets
