/*
 * Turns the music configuration into shared scores and answers which one a theme plays. Load reads
 * the pieces first and indexes them by name, because the menu and theme entries refer to pieces by
 * that name. Menu, themes and the piece list then share the same score objects, and ForTheme only
 * looks them up.
 */
#include "app/audio/MusicLibrary.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Resources.h"

namespace App::Audio {

MusicLibrary MusicLibrary::Load(const std::string& source)
{
    const Engine::Json json = Engine::ConfigReader::ParseObject(Engine::Resources::LoadTextOrFail(source), source);
    const Engine::ConfigReader root(json, source);
    MusicLibrary library;
    library.crossfadeSeconds = root.Float("crossfadeSeconds", 0.0f, 20.0f);
    library.volume = root.Float("volume", 0.0f, 1.0f);
    if (!root.Has("soundFonts") || !root.Raw().at("soundFonts").is_array())
        root.Fail("soundFonts", "must be an array of paths");
    const Engine::Json& fonts = root.Raw().at("soundFonts");
    for (const Engine::Json& f : fonts) {
        if (!f.is_string()) root.Fail("soundFonts", "must be an array of paths");
        library.soundFonts.push_back(f.get<std::string>());
    }
    if (!root.Has("pieces") || !root.Raw().at("pieces").is_array()) root.Fail("pieces", "must be an array");
    std::map<std::string, std::shared_ptr<const Engine::Midi::Score>> byName;
    const Engine::Json& pieces = root.Raw().at("pieces");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Engine::ConfigReader piece(pieces[i], source, "pieces[" + std::to_string(i) + "]");
        const std::string name = piece.String("name");
        const std::string file = piece.String("file");
        auto score = std::make_shared<Engine::Midi::Score>(
            Engine::Midi::Read(Engine::Resources::LoadTextOrFail(file), file));
        // Name and gain must be set here, while the score is still mutable: the library holds it
        // as const.
        score->name = name;
        score->gain = piece.Float("gain", 0.0f, 16.0f);
        if (score->length <= 0.0) piece.Fail("file", "holds no music");
        // emplace keeps the first entry and returns false on a repeated name, so a duplicate is
        // reported instead of silently dropped.
        if (!byName.emplace(name, score).second) piece.Fail("name", "names a second piece \"" + name + "\"");
        library.pieces.push_back(score);
        library.files.push_back(file);
    }
    // The member is passed along so that the error points at the referring key, such as "themes."
    // plus the theme's name.
    auto named = [&](const std::string& member, const std::string& name) {
        auto it = byName.find(name);
        if (it == byName.end()) root.Fail(member, "names no piece \"" + name + "\"");
        return it->second;
    };
    library.menu = named("menu", root.String("menu"));
    const Engine::ConfigReader themes = root.Object("themes");
    for (auto it = themes.Raw().begin(); it != themes.Raw().end(); ++it)
        library.byTheme[it.key()] = named("themes." + it.key(), themes.String(it.key()));
    return library;
}

std::shared_ptr<const Engine::Midi::Score> MusicLibrary::ForTheme(const std::string& theme) const
{
    // A theme without an entry plays the menu piece, which is null until Load has filled it.
    auto it = byTheme.find(theme);
    return it != byTheme.end() ? it->second : menu;
}

} // namespace App::Audio
