#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Tools::Music {

// One instrument of a piece: its General MIDI program and where it sits in the stereo field.
struct Voice {
    int channel = 0;
    int program = 0;
    int pan = 64;
    int volume = 100;
    int reverb = 50;
};

// What makes one piece itself: tempo, key, harmony and band. The composer turns it into a whole arrangement.
struct PieceStyle {
    std::string name;
    std::string title;
    std::uint32_t seed = 1;
    double beatsPerMinute = 96.0;
    int beatsPerBar = 4;
    int tonic = 60;              // MIDI note of the key's first degree
    std::vector<int> scale;      // seven semitone offsets from the tonic
    // Chord roots as scale degrees (0..6), one a bar, four bars a line: the A, B and C sections' lines.
    std::vector<std::vector<int>> lines;
    Voice lead, counter, chords, bass;
    bool percussion = false;
    std::vector<int> percussionNotes; // General MIDI drum keys that the groove picks from
    // How the chords are played: 0 broken arpeggio, 1 held pad, 2 a beat-and-offbeat pulse.
    int accompaniment = 0;
    int melodyOctave = 12;       // the tune sits this far above the tonic
};

// The game's pieces, one a theme or pair of themes plus the menu's.
const std::vector<PieceStyle>& Pieces();

// A standard MIDI file of the whole piece; the same style and seed always give the same bytes.
std::string Compose(const PieceStyle& style);

} // namespace Tools::Music
