#pragma once
#include "engine/audio/Midi.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace App::Audio {

// The game's pieces and which plays where, from config/music.json; the pieces themselves are MIDI files under
// data/music.
struct MusicLibrary {
    std::vector<std::string> soundFonts;  // tried in order
    float crossfadeSeconds = 2.0f;
    float volume = 1.0f;                  // the music's level before the player's own volume
    std::shared_ptr<const Engine::Midi::Score> menu;
    std::map<std::string, std::shared_ptr<const Engine::Midi::Score>> byTheme;
    std::vector<std::shared_ptr<const Engine::Midi::Score>> pieces;
    std::vector<std::string> files;       // each piece's resource path, in the order of `pieces`

    // Bad configuration or a bad MIDI file is a DataError naming the file.
    static MusicLibrary Load(const std::string& source = "config/music.json");
    std::shared_ptr<const Engine::Midi::Score> ForTheme(const std::string& theme) const;
};

} // namespace App::Audio
