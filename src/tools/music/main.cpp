// meadowstep-music: writes the game's pieces and measures how loud they and the game's recorded output are.
#include "app/audio/MusicLibrary.h"
#include "app/audio/Sounds.h"
#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Resources.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Midi.h"
#include "engine/audio/ToneScoreStream.h"
#include "engine/sdl/FluidScoreStream.h"
#include "tools/music/Composer.h"
#include "tools/music/Repeats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Both the rate that pieces are rendered at and the one Measure assumes, since a raw file has no
// header to tell it.
constexpr int RATE = 44100;

// Returns 2, so that a script can tell a wrong command line from work that failed, which gives 1.
// The text goes to stderr and leaves stdout to the results.
int Usage()
{
    std::fputs("usage: meadowstep-music compose FOLDER      write every piece as FOLDER/<name>.mid\n"
               "       meadowstep-music pieces [SECONDS]    loudness of each configured piece as the game plays it\n"
               "       meadowstep-music render NAME FILE.raw SECONDS [--own-voices]\n"
               "                                            a piece as the game plays it, 16-bit stereo (with\n"
               "                                            --own-voices as it plays without a sound font)\n"
               "       meadowstep-music effects             loudness of each sound effect as the game plays it\n"
               "       meadowstep-music measure [--series] FILE.raw\n"
               "                                            loudness, peaks and repeats of a recording, with\n"
               "                                            --series its short-term loudness every second\n"
               "                                            (16-bit stereo at 44100 Hz, as SDL's disk driver writes)\n",
               stderr);
    return 2;
}

void Print(const char* name, const Engine::LoudnessMeter& meter)
{
    // The floor of 1e-9 keeps the logarithm finite: a silent input prints a peak of -180.0, one
    // that reaches 0.5 prints -6.0.
    std::printf("%-24s %7.1fs  integrated %6.1f LUFS  max short-term %6.1f  max momentary %6.1f  peak %6.1f dBFS\n",
                name, meter.Seconds(), meter.Integrated(), meter.MaxShortTerm(), meter.MaxMomentary(),
                20.0 * std::log10(std::max(1e-9, meter.SamplePeak())));
}

// Stops at the first file that can't be written; the pieces before it stay on disk. The folder has
// to exist already, as opening a stream doesn't create it.
int Compose(const std::string& folder)
{
    for (const Tools::Music::PieceStyle& style : Tools::Music::Pieces()) {
        const std::string bytes = Tools::Music::Compose(style);
        const std::string path = folder + "/" + style.name + ".mid";
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // A failed open also ends up here, because writing to a stream that didn't open leaves it
        // in the failed state.
        if (!out) {
            std::fprintf(stderr, "meadowstep-music: cannot write %s\n", path.c_str());
            return 1;
        }
        // Reads the composed bytes back through the engine's own MIDI reader, so the printed
        // length and event count are what that reader makes of them.
        const Engine::Midi::Score score = Engine::Midi::Read(bytes, path);
        std::printf("%s: %zu bytes, %.1f s, %zu events\n", path.c_str(), bytes.size(), score.length, score.events.size());
    }
    return 0;
}

// Measures the first seconds of each piece, or its whole length when seconds is 0 or less. A piece
// that gets no stream ends the run, and why then holds the reason to print.
int Pieces(double seconds)
{
    const App::Audio::MusicLibrary library = App::Audio::MusicLibrary::Load();
    for (const auto& score : library.pieces) {
        std::string why;
        auto stream = Engine::Sdl::FluidScoreStream::Make(score, library.soundFonts, RATE, score->gain * library.volume, &why);
        if (!stream) {
            std::fprintf(stderr, "meadowstep-music: %s\n", why.c_str());
            return 1;
        }
        Engine::LoudnessMeter meter(RATE, 2);
        std::vector<float> block(2 * 4096);
        const double length = seconds > 0.0 ? seconds : score->length;
        // Renders whole blocks only, so the length is rounded up: 1 s takes 11 blocks of 4096
        // frames, about 1.02 s.
        for (double done = 0.0; done < length; done += 4096.0 / RATE) {
            stream->Render(block.data(), 4096);
            meter.Add(block.data(), 4096);
        }
        Print(score->name.c_str(), meter);
    }
    return 0;
}

// Writes the first piece of that name as headerless 16-bit stereo, the form Measure reads. The
// gain is the same as in Pieces, so the two can be compared.
int Render(const std::string& name, const std::string& path, double seconds, bool ownVoices)
{
    const App::Audio::MusicLibrary library = App::Audio::MusicLibrary::Load();
    for (const auto& score : library.pieces) {
        if (score->name != name) continue;
        std::string why;
        std::shared_ptr<Engine::MusicStream> stream;
        if (ownVoices)
            stream = std::make_shared<Engine::ToneScoreStream>(score, RATE, score->gain * library.volume);
        else
            stream = Engine::Sdl::FluidScoreStream::Make(score, library.soundFonts, RATE, score->gain * library.volume, &why);
        // Only the sound font branch can come out null, and that is the branch that fills why.
        if (!stream) {
            std::fprintf(stderr, "meadowstep-music: %s\n", why.c_str());
            return 1;
        }
        std::ofstream out(path, std::ios::binary);
        std::vector<float> block(2 * 4096);
        std::vector<std::int16_t> samples(2 * 4096);
        // Rounded up to whole blocks as in Pieces; with seconds at 0 or less nothing is rendered
        // and the file stays empty.
        for (double done = 0.0; done < seconds; done += 4096.0 / RATE) {
            stream->Render(block.data(), 4096);
            // The clamp has to come before the scaling: 1.5 becomes 32767, where unclamped it
            // would give about 49151, too large for 16 bits.
            for (std::size_t i = 0; i < block.size(); ++i)
                samples[i] = std::int16_t(std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
            out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * 2));
        }
        // A stream keeps its failed state, so this one check covers the opening and each write of
        // the loop.
        return out ? 0 : 1;
    }
    std::fprintf(stderr, "meadowstep-music: no piece named %s\n", name.c_str());
    return 1;
}

int Effects()
{
    // As the game plays them: mono clips from both speakers, after their levels from config/mix.json.
    for (const auto& clip : App::Audio::PrepareFx()) {
        int peak = 0;
        // Widened to int before abs, since the magnitude of -32768 doesn't fit into 16 bits.
        for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
        // A peak of at least 1 keeps the logarithm finite, so a silent clip prints -90.3 dBFS.
        std::printf("%-24s %5.2fs  max momentary %6.1f LUFS  peak %6.1f dBFS\n", clip->name.c_str(), clip->Length(),
                    App::Audio::MaxMomentaryLoudness(*clip), 20.0 * std::log10(std::max(1, peak) / 32768.0));
    }
    return 0;
}

// Reads the whole file into memory and takes it as interleaved stereo in the machine's own byte
// order. An empty or quiet file still gets its report.
int Measure(const std::string& path, bool series)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "meadowstep-music: cannot read %s\n", path.c_str());
        return 1;
    }
    std::vector<std::int16_t> samples;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Rounds down, so an odd last byte is dropped: 7 bytes give 3 samples, and the copy below
    // takes 6 bytes.
    samples.resize(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    Engine::LoudnessMeter meter(RATE, 2);
    std::vector<float> floats(samples.size());
    std::size_t clipped = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        floats[i] = float(samples[i]) / 32768.0f;
        if (samples[i] >= 32767 || samples[i] <= -32768) ++clipped;
    }
    // The meter counts frames, not samples, hence the halving for two channels.
    meter.Add(floats.data(), floats.size() / 2);
    Print(path.c_str(), meter);
    const std::vector<double> shortTerm = meter.ShortTermSeries();
    // Entries lie a tenth of a second apart and the first stands for 3.0 s, so every tenth one
    // gives lines at 3.0, 4.0, 5.0 and so on.
    if (series)
        for (std::size_t i = 0; i < shortTerm.size(); i += 10)
            std::printf("%6.1f s  short-term %6.1f LUFS\n", 3.0 + double(i) / 10.0, shortTerm[i]);
    std::vector<double> sorted;
    // Silence would drag the percentiles down, so values at or below -70 and infinite ones are
    // left out. Dropping NaN also matters to the sort, which needs a consistent order.
    for (double v : shortTerm)
        if (std::isfinite(v) && v > -70.0) sorted.push_back(v);
    std::sort(sorted.begin(), sorted.end());
    // The indices round down and so stay inside the list: with 50 values they are 5, 25, 45 and
    // 49. With nothing left after the filter the line is omitted.
    if (!sorted.empty())
        std::printf("short-term: 10%% %.1f, median %.1f, 90%% %.1f, 99%% %.1f, max %.1f LUFS\n",
                    sorted[sorted.size() / 10], sorted[sorted.size() / 2], sorted[sorted.size() * 9 / 10],
                    sorted[sorted.size() * 99 / 100], sorted.back());
    std::printf("samples at full scale: %zu of %zu\n", clipped, samples.size());
    // When no repeat is found, all three numbers print as zero.
    const Tools::Music::Repeat longest = Tools::Music::LongestRepeat(samples, 2, RATE);
    std::printf("longest sample-identical repeat of sound: %.2f s (at %.1f s and %.1f s)\n", longest.seconds,
                longest.firstAt, longest.secondAt);
    return 0;
}

} // namespace

// Each command is matched together with its argument count, so a known command with the wrong
// number of arguments falls through to the usage text. Standard exceptions thrown by a command
// become a message and exit code 1.
int main(int argc, char** argv)
{
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    try {
        if (command == "compose" && argc == 3) return Compose(argv[2]);
        // A SECONDS that isn't a number turns into 0 in atof, which Pieces takes as the whole
        // length.
        if (command == "pieces") return Pieces(argc > 2 ? std::atof(argv[2]) : 0.0);
        if (command == "effects") return Effects();
        if (command == "render" && (argc == 5 || (argc == 6 && std::string(argv[5]) == "--own-voices")))
            return Render(argv[2], argv[3], std::atof(argv[4]), argc == 6);
        if (command == "measure" && argc == 3) return Measure(argv[2], false);
        if (command == "measure" && argc == 4 && std::string(argv[2]) == "--series") return Measure(argv[3], true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "meadowstep-music: %s\n", e.what());
        return 1;
    }
    return Usage();
}
