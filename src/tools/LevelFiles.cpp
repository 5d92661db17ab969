/*
 * Turns command-line paths into an ordered list of level files and turns a file into JSON or a
 * playable blueprint. A blueprint passes three gates in order: the bytes must be readable and
 * parse to a JSON object, the level reader must accept that object, and the board model must find
 * it playable. Failures at these gates leave as BadInput with a message fit to print, so callers
 * need no handling for the parser's own error type.
 */
#include "tools/LevelFiles.h"

#include "engine/Error.h"
#include "engine/FileSystem.h"

#include "engine/Json.h"
#include "game/levels/LevelReader.h"
#include "solver/CompactBoard.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace Tools {
using namespace ::Solver;
}

namespace Tools {

namespace fs = std::filesystem;

bool NaturalLess(const std::string& a, const std::string& b)
{
    // i and j move separately because equal numbers may have different widths: for "a007b" and
    // "a7c" both digit runs have value 7, so the walk goes on at 'b' against 'c'.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])), db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Compare by value: skip leading zeros, then the longer run is larger.
            std::size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            // The zero skipping leaves at least one digit, so "000" still compares as "0". Without
            // leading zeros a longer run is the larger number, which avoids converting to an
            // integer that long runs could overflow.
            if (ei - si != ej - sj) return ei - si < ej - sj;
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c < 0;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One string has run out, so the one with less left sorts first: "a" comes before "a1".
    return a.size() - i < b.size() - j;
}

std::vector<fs::path> CollectLevelFiles(const std::vector<std::string>& arguments, bool required)
{
    std::vector<fs::path> files;
    for (const std::string& argument : arguments) {
        const fs::path path(argument);
        std::error_code error;
        if (fs::is_directory(path, error)) {
            std::vector<fs::path> found;
            for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error))
                if (it->is_regular_file(error) && it->path().extension() == ".json") found.push_back(it->path());
            // A walk that stopped on an error is refused as a whole instead of passing on a
            // partial list.
            if (error) throw BadInput(argument + ": cannot read the folder (" + error.message() + ")");
            // Directory iteration order is unspecified, so the files are sorted per folder; the
            // order of the arguments themselves is kept.
            std::sort(found.begin(), found.end(),
                      [](const fs::path& a, const fs::path& b) { return NaturalLess(a.generic_string(), b.generic_string()); });
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::exists(path, error)) {
            // A file named directly is taken whatever its extension.
            files.push_back(path);
        } else {
            throw BadInput(argument + ": no such file or folder");
        }
    }
    if (required && files.empty()) {
        std::string given;
        for (const auto& a : arguments) given += (given.empty() ? "" : ", ") + a;
        throw BadInput("meadowstep-levels: no level files in " + given);
    }
    return files;
}

Engine::Json ReadLevelJson(const fs::path& path)
{
    // The game's own reader, with its size limit: a file the game would refuse is refused here too.
    const Engine::FileSystem::ReadOutcome read = Engine::FileSystem::ReadRegularFile(path);
    if (read.missing) throw BadInput(path.string() + ": no such level file");
    if (!read.bytes) throw BadInput(path.string() + ": cannot read the level file (" + read.error + ")");
    Engine::Json json;
    try {
        json = Engine::JsonText::Parse(*read.bytes, path.string());
    } catch (const Engine::DataError& e) {
        throw BadInput(std::string(e.what()) + ": not a level file");
    }
    // Valid JSON such as [1] or 3 parses without error and is turned away here.
    if (!json.is_object()) throw BadInput(path.string() + ": not a level file (not a JSON object)");
    return json;
}

Game::Levels::LevelBlueprint ReadPlayableLevel(const fs::path& path)
{
    const Engine::Json json = ReadLevelJson(path);
    Game::Levels::LevelBlueprint blueprint;
    try {
        blueprint = Game::Levels::LevelReader::FromJson(json, path.string());
    } catch (const Engine::DataError& e) {
        throw BadInput(e.what());
    }
    // An empty text means the level is playable.
    if (auto problem = CompactLevel::PlayabilityProblem(blueprint); !problem.empty())
        throw BadInput(path.string() + ": not a playable level: " + problem);
    return blueprint;
}

} // namespace Tools
