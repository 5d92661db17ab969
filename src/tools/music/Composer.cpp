/*
 * Composes a whole piece from a PieceStyle and returns it as the bytes of a MIDI file. The
 * Arranger walks the fixed Form() while a tick position moves along; each section lays down
 * chords, bass and percussion bar by bar, then the tune in phrases of two bars, and a held chord
 * closes the piece. Harmony and tune stay scale degrees until Pitch turns them into note numbers.
 * Random choices come from streams seeded through Key by the style's seed and the place in the
 * form, so an added or removed draw changes the later draws of that stream.
 */
#include "tools/music/Composer.h"

#include "engine/audio/Midi.h"
#include "solver/SeededStream.h"

#include <algorithm>
#include <cmath>

namespace Tools::Music {

namespace {

constexpr int EIGHTH = Engine::Midi::Writer::TICKS_PER_QUARTER / 2;
// The General MIDI percussion channel, counted from 0. A note number there picks an instrument, so
// Groove passes the style's keys without going through Pitch.
constexpr int DRUMS = 9;

// The same on every machine, so a style always composes the same file.
class Rng : public Solver::SeededStream {
public:
    using SeededStream::SeededStream;
    // Both ends are included: Range(-6, 6) has 13 outcomes. `hi` must not be below `lo`, since hi
    // - lo + 1 would reach zero as a divisor.
    int Range(int lo, int hi) { return lo + int(Next() % std::uint64_t(hi - lo + 1)); }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and
    // below 1; Chance(0) never hits and Chance(1) always does.
    double Unit() { return double(Next() >> 11) / double(1ull << 53); }
    bool Chance(double p) { return Unit() < p; }
    // Returns a reference into the list, which must not be empty and must outlive the use of the
    // result.
    template <typename T>
    const T& Pick(const std::vector<T>& from) { return from[std::size_t(Next() % from.size())]; }
};

// Puts b, c and d into 16-bit fields of their own, so that (1, 0) and (0, 1) for c and d give
// different seeds, then draws once to mix them. Callers keep their streams apart through d: Phrase
// uses 7 for the motif and 11 upwards for the variation, PlaySection 99.
std::uint64_t Key(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0, std::uint64_t d = 0)
{
    Rng r(a * 0x100000001B3ull ^ (b << 16) ^ (c << 32) ^ (d << 48));
    return r.Next();
}

// Silence is decided by `rest` alone; a resting note keeps its degree and its place in time.
struct MelodyNote {
    int start;    // eighths from the phrase's start
    int length;   // eighths
    int degree;   // scale steps from the tonic of the tune's octave; INT_MIN-ish marks a rest
    bool rest = false;
};

// A section of the form: which line of chords, how long, and how full the band plays.
struct Section {
    char kind;         // 'I'ntro, 'A', 'B', 'C', 'O'utro
    int line;
    int bars;
    // How many sections of this kind came before, from 0. It seeds the variation and the feel, so
    // two sections of a kind with the same number would take the same variation draws.
    int occurrence;
    // Sets the loudness and also picks figures: above 0.8 a held chord is struck twice, below 0.7
    // the bass holds one note a bar.
    double intensity;
    bool melody;
    bool counterLeads; // the counter voice takes the tune
    bool countermelody;
    bool percussion;
    int pattern;       // which accompaniment figure
};

// The bars add up to 64, and Ending adds 3. In four beats at 92 a minute that is 268 beats, just
// under three minutes. Bar counts have to be even, because the tune is written in phrases of two
// bars and an odd count would let the last one run into the next section.
const std::vector<Section>& Form()
{
    static const std::vector<Section> FORM = {
        {'I', 0, 4, 0, 0.60, true, true, false, false, 0},
        {'A', 0, 8, 0, 0.70, true, false, false, true, 0},
        {'A', 0, 8, 1, 0.80, true, false, true, true, 1},
        {'B', 1, 8, 0, 0.75, true, false, false, true, 2},
        {'A', 0, 8, 2, 0.85, true, true, false, true, 1},
        {'C', 2, 8, 0, 0.60, true, true, false, false, 3},
        {'B', 1, 8, 1, 0.85, true, false, true, true, 0},
        {'A', 0, 8, 3, 0.90, true, false, true, true, 2},
        {'O', 0, 4, 0, 0.60, true, true, false, false, 3},
    };
    return FORM;
}

class Arranger {
public:
    // Keeps a reference to the style, which must outlive the arranger. A bar is counted in
    // eighths: 8 for four beats, 6 for three.
    Arranger(const PieceStyle& style) : style_(style), out_(style.beatsPerMinute)
    {
        barEighths_ = style.beatsPerBar * 2;
    }

    std::string Compose()
    {
        // Instruments and controllers are set at tick 0, ahead of the notes that depend on them.
        for (const Voice* v : {&style_.lead, &style_.counter, &style_.chords, &style_.bass}) SetUp(*v);
        if (style_.percussion) {
            out_.Controller(0, DRUMS, 7, 80);
            out_.Controller(0, DRUMS, 10, 78);
            out_.Controller(0, DRUMS, 91, 40);
        }
        std::int64_t tick = 0;
        for (const Section& section : Form()) {
            PlaySection(section, tick);
            // A section of 8 bars in four beats moves on by 8 * 8 = 64 eighths. The next one
            // starts exactly there, since the looseness in Play never feeds back into `tick`.
            tick += std::int64_t(section.bars) * barEighths_ * EIGHTH;
        }
        tick = Ending(tick);
        return out_.Bytes(style_.title, tick);
    }

private:
    void SetUp(const Voice& v)
    {
        out_.Program(0, v.channel, v.program);
        out_.Controller(0, v.channel, 7, v.volume);
        out_.Controller(0, v.channel, 10, v.pan);
        out_.Controller(0, v.channel, 91, v.reverb);
        out_.Controller(0, v.channel, 93, 18);
    }

    // Degrees run on past the scale in both directions. With C major on 60, degree 9 is octave 1,
    // step 2: 60 + 12 + 4 = 76. The octave is rounded down, not towards zero: degree -1 gives
    // octave -1 and step 6, so 60 - 12 + 11 = 59, where plain division would leave an index of -1.
    int Pitch(int degree, int octave) const
    {
        const int steps = int(style_.scale.size());
        const int o = degree >= 0 ? degree / steps : -((-degree + steps - 1) / steps);
        const int within = degree - o * steps;
        return style_.tonic + octave + 12 * o + style_.scale[std::size_t(within)];
    }

    // A little looseness in time and touch, so that repeats of a figure are never machine-identical in feel.
    void Play(Rng& feel, std::int64_t tick, std::int64_t length, int channel, int pitch, int velocity, int swing = 6)
    {
        // The time is drawn in a statement of its own, before the velocity. As two arguments of
        // one call the draws could happen in either order, and compilers might then compose
        // different files. A note at tick 0 is not shifted and makes no draw for time.
        const std::int64_t t = std::max<std::int64_t>(0, tick + (tick > 0 ? feel.Range(-swing, swing) : 0));
        out_.Note(t, length, channel, pitch, std::clamp(velocity + feel.Range(-7, 7), 20, 120));
    }

    // Note lengths in eighths for one bar. Every row has to add up to the bar, 8 in the FOUR lists
    // and 6 in the THREE lists, because Phrase places notes by adding the lengths up. Any bar
    // length other than 8 takes the THREE lists.
    std::vector<int> Rhythm(Rng& rng, bool cadence) const
    {
        static const std::vector<std::vector<int>> FOUR = {
            {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {1, 1, 2, 1, 1, 2}, {2, 2, 1, 1, 2}, {3, 1, 3, 1}};
        static const std::vector<std::vector<int>> FOUR_END = {{2, 2, 4}, {3, 1, 4}, {4, 4}, {2, 1, 1, 4}, {6, 2}};
        static const std::vector<std::vector<int>> THREE = {{2, 2, 2}, {3, 1, 2}, {2, 1, 1, 2}, {1, 1, 2, 2}, {4, 1, 1}};
        static const std::vector<std::vector<int>> THREE_END = {{4, 2}, {6}, {2, 4}, {3, 3}};
        if (barEighths_ == 8) return cadence ? rng.Pick(FOUR_END) : rng.Pick(FOUR);
        return cadence ? rng.Pick(THREE_END) : rng.Pick(THREE);
    }

    // Chord tones are the root and the degrees 2 and 4 above it, in any octave of a seven-note
    // scale. Degree 5 over root 0 goes to 4. On a tie the lower one wins, as the search goes
    // upwards and needs a strictly smaller distance: degree 1 goes to 0, not 2. Three degrees each
    // way always reach a chord tone.
    static int NearestChordTone(int degree, int root)
    {
        int best = degree, distance = 99;
        for (int d = degree - 3; d <= degree + 3; ++d) {
            const int rel = ((d - root) % 7 + 7) % 7;
            if ((rel == 0 || rel == 2 || rel == 4) && std::abs(d - degree) < distance) {
                best = d;
                distance = std::abs(d - degree);
            }
        }
        return best;
    }

    // The tune of two bars: its motif comes from the section kind and the phrase's place, so the sections keep
    // their character; the occurrence varies notes, rhythm and rests so that no repeat is the same.
    std::vector<MelodyNote> Phrase(const Section& section, int phrase, int root0, int root1, bool last)
    {
        // The motif leaves out the occurrence, so each return of a section starts from the same
        // tune, and phrases 0 and 2 share one motif, 1 and 3 the other. Only `vary` knows the
        // occurrence.
        Rng motif(Key(style_.seed, std::uint64_t(section.kind), std::uint64_t(phrase % 2), 7));
        Rng vary(Key(style_.seed, std::uint64_t(section.kind), std::uint64_t(section.occurrence), std::uint64_t(phrase) + 11));
        std::vector<MelodyNote> notes;
        int degree = NearestChordTone(motif.Range(0, 6), root0);
        for (int bar = 0; bar < 2; ++bar) {
            const int root = bar == 0 ? root0 : root1;
            // In about half the phrases the second bar takes its rhythm from `vary`. The motif
            // stream then makes one draw fewer, so the steps picked from it for that bar shift as
            // well.
            Rng& rhythmSource = (bar == 1 && vary.Chance(0.5)) ? vary : motif;
            // The cadence rhythms come in the second bar of every other phrase, that is in each
            // fourth bar.
            std::vector<int> rhythm = Rhythm(rhythmSource, bar == 1 && (phrase % 2 == 1));
            int at = 0;
            for (std::size_t i = 0; i < rhythm.size(); ++i) {
                static const std::vector<int> STEPS = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
                // The first note of the phrase is already chosen above; all others step on from
                // the one before, also across the bar line.
                if (!(bar == 0 && i == 0)) degree += motif.Pick(STEPS);
                // Notes starting on the first or fifth eighth of the bar are pulled to the chord.
                // In the rhythm 3, 1, 2, 2 the notes start at 0, 3, 4 and 6, so the first and
                // third are. The clamp follows and has the last word, and the next note steps on
                // from the clamped degree.
                if (at % 4 == 0) degree = NearestChordTone(degree, root);
                degree = std::clamp(degree, -3, 10);
                notes.push_back({bar * barEighths_ + at, rhythm[i], degree});
                at += rhythm[i];
            }
        }
        // The occurrence's own touches; at least one always lands.
        bool changed = false;
        // The last note is left out, so these touches do not move the phrase's ending.
        for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
            if (vary.Chance(0.28)) {
                notes[i].degree += vary.Chance(0.5) ? 1 : -1;
                changed = true;
            }
        }
        // Without a hit above, the middle note moves by two steps. Like the other touches this
        // comes after the pull to the chord and is not corrected again.
        if (!changed && notes.size() > 1) notes[notes.size() / 2].degree += 2;
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (notes[i].length >= 4 && vary.Chance(0.35)) {
                const int half = notes[i].length / 2;
                // Copied before the length is cut, so the second half gets the remainder: 6
                // becomes 3 and 3. The phrase keeps its total length, and ++i steps over the
                // inserted note.
                MelodyNote second = notes[i];
                notes[i].length = half;
                second.start += half;
                second.length -= half;
                second.degree += vary.Chance(0.5) ? 1 : -1;
                notes.insert(notes.begin() + std::ptrdiff_t(i) + 1, second);
                ++i;
            }
        // The first time a section is heard it always opens with its first note; only repeats may
        // leave it out.
        if (section.occurrence > 0 && vary.Chance(0.3)) notes.front().rest = true;
        // Done last, so that no variation can move the section's closing note off the tonic chord.
        if (last) notes.back().degree = NearestChordTone(notes.back().degree, 0);
        return notes;
    }

    void PlaySection(const Section& section, std::int64_t start)
    {
        const std::vector<int>& line = style_.lines[std::size_t(section.line) % style_.lines.size()];
        // One stream serves the chords, bass, percussion and tune of the section, so the order of
        // the calls below is part of the result.
        Rng feel(Key(style_.seed, std::uint64_t(section.kind), std::uint64_t(section.occurrence), 99));
        const std::int64_t bar = std::int64_t(barEighths_) * EIGHTH;
        // Intensity 0.6 gives a base velocity of 83, and 0.9 gives 94.
        const int base = int(62 + 36 * section.intensity);
        for (int b = 0; b < section.bars; ++b) {
            const int root = line[std::size_t(b) % line.size()];
            const std::int64_t at = start + bar * b;
            // The outro falls from 1.0 to 0.82 over its four bars and the intro rises from 0.88 to
            // 0.97. Only chords and bass follow this; the tune is played from `base`.
            const double fade = section.kind == 'O' ? 1.0 - 0.06 * b : (section.kind == 'I' ? 0.88 + 0.03 * b : 1.0);
            Accompany(feel, section, at, root, int(base * fade), b);
            // The bass waits until the intro's second bar.
            if (section.kind != 'I' || b >= 1) Bass(feel, section, at, root, int((base + 5) * fade), b);
            if (section.percussion && style_.percussion) Groove(feel, section, at, b);
        }
        if (!section.melody) return;
        const Voice& tune = section.counterLeads ? style_.counter : style_.lead;
        for (int phrase = 0; phrase * 2 < section.bars; ++phrase) {
            const int root0 = line[std::size_t(phrase * 2) % line.size()];
            const int root1 = line[std::size_t(phrase * 2 + 1) % line.size()];
            // With 8 bars, phrase 3 is the last: 3 * 2 + 2 = 8.
            const bool last = phrase * 2 + 2 >= section.bars;
            const std::vector<MelodyNote> notes = Phrase(section, phrase, root0, root1, last);
            const std::int64_t phraseStart = start + bar * 2 * phrase;
            // At occurrence 3, which only A reaches in the form, the lead plays an octave higher.
            // The channel tells lead from counter, so the two voices need different ones.
            const int octave = style_.melodyOctave + (section.occurrence == 3 && tune.channel == style_.lead.channel ? 12 : 0);
            for (const MelodyNote& n : notes) {
                if (n.rest) continue;
                const std::int64_t t = phraseStart + std::int64_t(n.start) * EIGHTH;
                const int accent = n.start % 4 == 0 ? 8 : 0;
                // Ends 20 ticks early to leave a small gap before the next note. Notes on the
                // first or fifth eighth of a bar get 8 more velocity.
                Play(feel, t, std::int64_t(n.length) * EIGHTH - 20, tune.channel, Pitch(n.degree, octave), base + 10 + accent);
                // The countermelody answers a third below on the strong beats, held.
                if (section.countermelody && n.start % 4 == 0) {
                    // The answer goes to whichever voice is not carrying the tune. It takes
                    // another octave off and is held for at least four eighths.
                    const Voice& other = tune.channel == style_.lead.channel ? style_.counter : style_.lead;
                    Play(feel, t, std::int64_t(std::max(n.length, 4)) * EIGHTH - 30, other.channel,
                         Pitch(n.degree - 2, style_.melodyOctave - 12), base - 12);
                }
            }
        }
    }

    void Accompany(Rng& feel, const Section& section, std::int64_t at, int root, int velocity, int barIndex)
    {
        const int channel = style_.chords.channel;
        const int octave = style_.melodyOctave - 12;
        // Scale degrees, not semitones: root, third, fifth, and the root again one octave up in a
        // scale of seven.
        const int tones[4] = {root, root + 2, root + 4, root + 7};
        // The section's pattern rotates the style's figure. From accompaniment 0, patterns 0 and 1
        // give broken chords, 2 the pulse and 3 the held chord; accompaniment 1 is held in every
        // section.
        const int style = (style_.accompaniment + section.pattern) % 4;
        const int beats = style_.beatsPerBar;
        if (style_.accompaniment == 1 || style == 3) {
            // Held chord, struck again halfway in fuller sections.
            const int strikes = section.intensity > 0.8 ? 2 : 1;
            const std::int64_t length = std::int64_t(barEighths_ / strikes) * EIGHTH - 30;
            // The three tones of a strike start 15 ticks apart, like a light strum.
            for (int s = 0; s < strikes; ++s)
                for (int i = 0; i < 3; ++i)
                    Play(feel, at + length * s + 15 * i, length, channel, Pitch(tones[i], octave), velocity - 8, 3);
            return;
        }
        if (style == 2) {
            // Pulse: the chord on the beat, lighter on the off-beats.
            for (int e = 0; e < barEighths_; ++e) {
                const bool onBeat = e % 2 == 0;
                // The downbeat always sounds; later beats are dropped three times in ten.
                // Off-beats begin at tone 1 and so leave out the root.
                if (onBeat && e != 0 && feel.Chance(0.3)) continue;
                for (int i = onBeat ? 0 : 1; i < 3; ++i)
                    Play(feel, at + std::int64_t(e) * EIGHTH, EIGHTH - 40, channel, Pitch(tones[i], octave),
                         velocity - (onBeat ? 6 : 14), 4);
            }
            return;
        }
        // Broken chords in eighths; the figure changes with the section and now and then within it.
        static const std::vector<std::vector<int>> FIGURES = {
            {0, 1, 2, 3, 2, 1, 0, 1}, {0, 2, 1, 2, 3, 2, 1, 2}, {0, 1, 2, 1, 3, 1, 2, 1}, {0, 2, 3, 2, 1, 2, 3, 2}};
        // Every fourth bar takes the next figure, wrapping from the last to the first. A bar of
        // three beats uses only the first six of the eight entries.
        const auto& figure = FIGURES[std::size_t(section.pattern + (barIndex % 4 == 3 ? 1 : 0)) % FIGURES.size()];
        for (int e = 0; e < barEighths_; ++e) {
            const int tone = tones[figure[std::size_t(e) % figure.size()]];
            // Each tone lasts one and a half eighths and so rings into the next.
            Play(feel, at + std::int64_t(e) * EIGHTH, EIGHTH * 3 / 2, channel, Pitch(tone, octave),
                 velocity - (e % 2 ? 12 : 4) - (e % beats == 0 ? 0 : 2), 4);
        }
    }

    void Bass(Rng& feel, const Section& section, std::int64_t at, int root, int velocity, int barIndex)
    {
        const int channel = style_.bass.channel;
        const int octave = -12;
        const std::int64_t beat = 2 * EIGHTH;
        const int beats = style_.beatsPerBar;
        // Quiet sections and the outro get one root held for nearly the whole bar.
        if (section.intensity < 0.7 || section.kind == 'O') {
            Play(feel, at, beat * beats - 40, channel, Pitch(root, octave), velocity);
            return;
        }
        // Root on the downbeat, then the fifth; fuller sections walk to the next bar.
        Play(feel, at, beat * (beats == 3 ? 2 : 2) - 30, channel, Pitch(root, octave), velocity);
        // The root fills two beats in either metre, so the fifth falls on the third beat; with
        // three beats that completes the bar.
        Play(feel, at + beat * (beats == 3 ? 2 : 2), beat - 30, channel, Pitch(root + 4, octave), velocity - 8);
        if (beats == 4) {
            // The fourth beat leads on to the next bar: usually from two degrees above the root,
            // in odd bars six times in ten from five above. Even bars make no draw.
            const int approach = (barIndex % 2 == 1 && feel.Chance(0.6)) ? root + 5 : root + 2;
            Play(feel, at + beat * 3, beat - 30, channel, Pitch(approach, octave), velocity - 10);
        }
    }

    void Groove(Rng& feel, const Section& section, std::int64_t at, int barIndex)
    {
        // The order of the keys matters: the first plays the steady eighths, the second beats 2
        // and 4 (only beat 2 in a bar of three), and with three or more the fill picks among all
        // of them.
        const auto& keys = style_.percussionNotes;
        if (keys.empty()) return;
        const int velocity = int(30 + 40 * section.intensity);
        for (int e = 0; e < barEighths_; ++e) {
            // About one eighth in eight stays silent.
            if (feel.Chance(0.12)) continue;
            Play(feel, at + std::int64_t(e) * EIGHTH, EIGHTH / 2, DRUMS, keys[0], velocity - (e % 2 ? 14 : 4), 4);
        }
        if (keys.size() > 1)
            for (int b = 1; b < style_.beatsPerBar; b += 2)
                Play(feel, at + std::int64_t(b) * 2 * EIGHTH, EIGHTH, DRUMS, keys[1], velocity, 3);
        // A small fill at the end of every four bars, never the same twice.
        if (keys.size() > 2 && barIndex % 4 == 3)
            for (int e = barEighths_ - 3; e < barEighths_; ++e)
                if (feel.Chance(0.7)) Play(feel, at + std::int64_t(e) * EIGHTH, EIGHTH / 2, DRUMS, feel.Pick(keys), velocity - 6, 3);
    }

    std::int64_t Ending(std::int64_t tick)
    {
        // No section has the kind 'E', so the ending has a stream of its own.
        Rng feel(Key(style_.seed, 'E', 0, 0));
        const std::int64_t bar = std::int64_t(barEighths_) * EIGHTH;
        for (int i = 0; i < 3; ++i)
            Play(feel, tick + 20 * i, bar * 2, style_.chords.channel, Pitch(i * 2, style_.melodyOctave - 12), 78, 0);
        // Degrees 0, 2 and 4 above form the tonic chord, and bass and lead add the tonic below and
        // above it. A swing of 0 keeps them on their ticks; only the velocity still varies.
        Play(feel, tick, bar * 2, style_.bass.channel, Pitch(0, -12), 82, 0);
        Play(feel, tick, bar * 2 - EIGHTH, style_.lead.channel, Pitch(0, style_.melodyOctave), 82, 0);
        // A bar of air after the last chord for it and the reverb to die away before the piece starts again.
        return tick + bar * 3;
    }

    const PieceStyle& style_;
    Engine::Midi::Writer out_;
    int barEighths_ = 8;
};

Voice V(int channel, int program, int pan, int volume, int reverb = 55) { return {channel, program, pan, volume, reverb}; }

// Semitones above the tonic for one octave, ascending. A scale added here needs seven entries,
// because NearestChordTone counts octaves in sevens.
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> DORIAN = {0, 2, 3, 5, 7, 9, 10};
// The 11 in place of MINOR's 10 makes the chord on degree 4 a major one: degrees 4, 6 and 8 are 7,
// 11 and 14 semitones above the tonic.
const std::vector<int> HARMONIC_MINOR = {0, 2, 3, 5, 7, 8, 11};

} // namespace

// Built once, on the first call, and handed out by reference afterwards. Changing a seed, or the
// number of entries in a list that is drawn from, recomposes the piece.
const std::vector<PieceStyle>& Pieces()
{
    static const std::vector<PieceStyle> PIECES = [] {
        std::vector<PieceStyle> p;
        {
            PieceStyle s;
            s.name = "menu"; s.title = "Over the Garden Gate"; s.seed = 11; s.beatsPerMinute = 92; s.tonic = 60;
            s.scale = MAJOR; s.lines = {{0, 5, 3, 4}, {3, 4, 2, 5}, {5, 3, 0, 4}};
            s.lead = V(0, 73, 50, 100); s.counter = V(1, 71, 86, 92); s.chords = V(2, 24, 38, 96); s.bass = V(3, 32, 64, 100);
            s.accompaniment = 0;
            p.push_back(s);
        }
        {
            PieceStyle s;
            s.name = "meadow"; s.title = "Clover Steps"; s.seed = 23; s.beatsPerMinute = 104; s.tonic = 55;
            s.scale = MAJOR; s.lines = {{0, 3, 4, 0}, {5, 3, 1, 4}, {3, 0, 1, 4}};
            s.lead = V(0, 74, 48, 100); s.counter = V(1, 68, 84, 88); s.chords = V(2, 45, 36, 104); s.bass = V(3, 32, 64, 100);
            // Percussion needs both the flag and the notes: without the flag PlaySection never
            // calls Groove, and without notes Groove returns at once.
            s.accompaniment = 2; s.percussion = true; s.percussionNotes = {70, 76, 77};
            s.melodyOctave = 12;
            p.push_back(s);
        }
        {
            PieceStyle s;
            // Three beats make bars of six eighths, which also switches Rhythm to its THREE lists.
            s.name = "forest"; s.title = "Leaves on the Path"; s.seed = 37; s.beatsPerMinute = 84; s.beatsPerBar = 3;
            s.tonic = 50; s.scale = DORIAN; s.lines = {{0, 3, 0, 4}, {2, 3, 0, 6}, {5, 6, 0, 4}};
            s.lead = V(0, 68, 52, 96); s.counter = V(1, 60, 82, 84); s.chords = V(2, 46, 38, 104); s.bass = V(3, 42, 64, 92);
            s.accompaniment = 0; s.melodyOctave = 12;
            p.push_back(s);
        }
        {
            PieceStyle s;
            s.name = "dunes"; s.title = "Warm Sand"; s.seed = 41; s.beatsPerMinute = 96; s.tonic = 57;
            s.scale = HARMONIC_MINOR; s.lines = {{0, 5, 4, 0}, {3, 0, 5, 4}, {5, 3, 4, 4}};
            s.lead = V(0, 75, 46, 100); s.counter = V(1, 104, 84, 80); s.chords = V(2, 108, 36, 100); s.bass = V(3, 32, 64, 100);
            s.accompaniment = 0; s.percussion = true; s.percussionNotes = {69, 60, 61};
            s.melodyOctave = 12;
            p.push_back(s);
        }
        {
            PieceStyle s;
            s.name = "pond"; s.title = "Ripples and Reeds"; s.seed = 53; s.beatsPerMinute = 80; s.tonic = 53;
            s.scale = MAJOR; s.lines = {{0, 5, 1, 4}, {3, 2, 1, 4}, {5, 2, 3, 4}};
            s.lead = V(0, 71, 50, 100); s.counter = V(1, 73, 82, 90); s.chords = V(2, 12, 38, 104); s.bass = V(3, 35, 64, 100);
            s.accompaniment = 0; s.melodyOctave = 12;
            p.push_back(s);
        }
        {
            PieceStyle s;
            s.name = "mountain"; s.title = "High Snow"; s.seed = 67; s.beatsPerMinute = 72; s.tonic = 57;
            s.scale = MINOR; s.lines = {{0, 5, 2, 6}, {3, 0, 6, 4}, {5, 6, 0, 0}};
            s.lead = V(0, 8, 48, 104); s.counter = V(1, 60, 82, 84); s.chords = V(2, 49, 40, 92, 70); s.bass = V(3, 43, 64, 96);
            // Accompaniment 1 overrides the sections' patterns, so this piece has held chords
            // throughout.
            s.accompaniment = 1; s.melodyOctave = 12;
            p.push_back(s);
        }
        {
            PieceStyle s;
            s.name = "night"; s.title = "Fireflies"; s.seed = 79; s.beatsPerMinute = 66; s.beatsPerBar = 3; s.tonic = 52;
            s.scale = MINOR; s.lines = {{0, 3, 5, 4}, {5, 2, 6, 0}, {3, 4, 0, 0}};
            s.lead = V(0, 11, 50, 104); s.counter = V(1, 73, 80, 86); s.chords = V(2, 4, 40, 96, 65); s.bass = V(3, 33, 64, 100);
            s.accompaniment = 0; s.melodyOctave = 12;
            p.push_back(s);
        }
        return p;
    }();
    return PIECES;
}

std::string Compose(const PieceStyle& style) { return Arranger(style).Compose(); }

} // namespace Tools::Music
