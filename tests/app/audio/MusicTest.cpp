/*
 * Holds the shipped music to its musical rules and the music configuration to its error messages.
 * ShippedMusic loads the library from the shipped data, and its tests walk the pieces' MIDI events
 * or render them through the synthesizer to measure loudness. MusicConfiguration builds a small
 * resource folder of its own, writes one configuration after another into it and loads each. Both
 * fixtures switch the process-wide resource root and put it back afterwards.
 */
#include "app/audio/MusicLibrary.h"

#include "engine/ConfigReader.h"
#include "engine/Error.h"
#include "engine/Resources.h"
#include "engine/audio/Loudness.h"
#include "engine/sdl/FluidScoreStream.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>
#include <unistd.h>

namespace {

using Score = Engine::Midi::Score;

class ShippedMusic : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = Engine::Resources::Root();
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        library = App::Audio::MusicLibrary::Load();
    }
    void TearDown() override { Engine::Resources::SetRoot(previous_); }

    App::Audio::MusicLibrary library;

private:
    std::filesystem::path previous_;
};

// Pieces are told apart by pointer, so themes that share a piece add it to the set once. With 8
// themes, at least 8 / 2 + 1 = 5 different pieces are needed, the menu's included.
TEST_F(ShippedMusic, AtLeastSixPiecesOfTwoMinutesOrMoreAndEveryThemeHasOne)
{
    EXPECT_GE(library.pieces.size(), 6u);
    for (const auto& piece : library.pieces) EXPECT_GE(piece->length, 120.0) << piece->name;
    const Engine::Json themes = Engine::Json::parse(Engine::Resources::LoadTextOrFail("config/themes.json"));
    std::set<const Score*> used = {library.menu.get()};
    for (const auto& theme : themes.at("themes")) {
        const std::string name = theme.at("name").get<std::string>();
        ASSERT_TRUE(library.byTheme.count(name)) << name << " has no piece";
        EXPECT_NE(library.byTheme.at(name), library.menu) << name << " plays the menu's piece";
        used.insert(library.byTheme.at(name).get());
    }
    // One piece for each theme or pair of themes, and the menu's of its own.
    EXPECT_GE(used.size(), themes.at("themes").size() / 2 + 1);
}

// Stereo in the score: the notes sound from instruments placed apart, some to the left and some to the right.
TEST_F(ShippedMusic, EveryPieceIsPlacedAcrossTheStereoField)
{
    for (const auto& piece : library.pieces) {
        int pan[16];
        // A MIDI pan runs from 0 (left) to 127 (right), and 64 is the centre, where a channel
        // stays until an event moves it.
        std::fill(std::begin(pan), std::end(pan), 64);
        bool left = false, right = false;
        for (const auto& e : piece->events) {
            // 0xB0 is a control change and controller 10 is the pan. The value holds for the notes
            // that follow on that channel, so the events have to be walked in order.
            if (e.Kind() == 0xB0 && e.data1 == 10) pan[e.Channel()] = e.data2;
            if (!e.IsNoteOn()) continue;
            // A note counts as placed aside when it is at least 16 steps from the centre; one
            // between 49 and 79 counts for neither side.
            left = left || pan[e.Channel()] <= 48;
            right = right || pan[e.Channel()] >= 80;
        }
        EXPECT_TRUE(left && right) << piece->name;
    }
}

// What a stretch holds: each note's onset (to the hundredth of a second, from the stretch's start), channel and
// pitch. Touch (velocity) does not count, so the variation has to be in the music itself.
using Note = std::tuple<long, int, int>;

// Times are made relative to the first note, so equal music at two places gives equal lists: an
// onset at 12.5 s in a stretch from 12 s becomes 50. Sorting removes the order in which notes of
// the same moment happen to be stored. The onsets must come in time order, as the loop stops at
// the first one outside the stretch.
std::vector<Note> Stretch(const std::vector<const Engine::Midi::Event*>& onsets, std::size_t first, double seconds)
{
    std::vector<Note> notes;
    const double start = onsets[first]->time;
    for (std::size_t i = first; i < onsets.size() && onsets[i]->time < start + seconds; ++i)
        notes.emplace_back(std::lround((onsets[i]->time - start) * 100.0), onsets[i]->Channel(), onsets[i]->data1);
    std::sort(notes.begin(), notes.end());
    return notes;
}

TEST_F(ShippedMusic, NoStretchOfSixteenSecondsComesAgainWithinAPiece)
{
    constexpr double WINDOW = 16.0;
    for (const auto& piece : library.pieces) {
        std::vector<const Engine::Midi::Event*> onsets;
        for (const auto& e : piece->events)
            if (e.IsNoteOn()) onsets.push_back(&e);
        // Any identical stretch begins with a note in both places, so the stretches that begin on a note are all
        // there is to compare.
        std::map<std::vector<Note>, double> seen;
        int stretches = 0;
        for (std::size_t i = 0; i < onsets.size(); ++i) {
            // Only whole stretches are compared: in a piece of 120 s the last one may start at 104
            // s.
            if (onsets[i]->time + WINDOW > piece->length) break;
            // Notes of a chord share one onset time. Starting at the chord's second note would
            // leave out its first, so a stretch begins at the first note of a moment.
            if (i > 0 && onsets[i]->time == onsets[i - 1]->time) continue;
            // When an equal stretch is already in the map, emplace leaves it there and returns it,
            // so its stored time tells where the music was first heard.
            auto [it, fresh] = seen.emplace(Stretch(onsets, i, WINDOW), onsets[i]->time);
            EXPECT_TRUE(fresh) << piece->name << ": the 16 s from " << onsets[i]->time << " s repeat those from "
                               << it->second << " s";
            ++stretches;
        }
        EXPECT_GT(stretches, 100) << piece->name;
    }
}

TEST_F(ShippedMusic, EveryNoteEndsBeforeThePieceLoops)
{
    for (const auto& piece : library.pieces) {
        // Counts the open notes for each channel and pitch. At the end, a count above 0 is a note
        // that was not released, and one below 0 a release without a note.
        std::map<std::pair<int, int>, int> sounding;
        for (const auto& e : piece->events) {
            if (e.IsNoteOn()) ++sounding[{e.Channel(), e.data1}];
            if (e.IsNoteOff()) --sounding[{e.Channel(), e.data1}];
            EXPECT_LE(e.time, piece->length - 1.0) << piece->name << ": the last bar is for the reverb to die away";
        }
        for (const auto& [note, count] : sounding) EXPECT_EQ(count, 0) << piece->name << " holds " << note.second;
    }
}

// The mix: played as the game plays them, every piece stands at the menu's -23 LUFS (so a change of theme keeps
// the level) and never comes near full scale.
TEST_F(ShippedMusic, EveryPieceStandsAtMinusTwentyThreeLufsWithoutClipping)
{
    if (Engine::Sdl::FluidScoreStream::FindSoundFont(library.soundFonts).empty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    constexpr int RATE = 44100;
    for (const auto& piece : library.pieces) {
        std::string why;
        auto stream = Engine::Sdl::FluidScoreStream::Make(piece, library.soundFonts, RATE, piece->gain * library.volume, &why);
        ASSERT_TRUE(stream) << why;
        Engine::LoudnessMeter meter(RATE, 2);
        std::vector<float> block(2 * 4096);
        // One block is 4096 stereo frames, about 0.09 s, so the buffer holds twice as many floats.
        // The last block may run a little past the piece's end.
        for (double done = 0.0; done < piece->length; done += 4096.0 / RATE) {
            stream->Render(block.data(), 4096);
            meter.Add(block.data(), 4096);
        }
        EXPECT_NEAR(meter.Integrated(), -23.0, 1.0) << piece->name;
        // A sample peak of 0.7 is about 3 dB below full scale.
        EXPECT_LT(meter.SamplePeak(), 0.7) << piece->name;
        EXPECT_LT(meter.MaxShortTerm(), -23.0 + 8.0) << piece->name;
    }
}

// A resource folder with one good piece and one broken one, named after the process so that two
// runs at once do not share it. Tests write the configuration themselves before loading it.
class MusicConfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("meadowstep-music-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "config");
        std::filesystem::create_directories(folder_ / "music");
        std::filesystem::copy_file(std::filesystem::path(MEADOWSTEP_TEST_DATA) / "music/menu.mid", folder_ / "music/menu.mid");
        std::ofstream(folder_ / "music/broken.mid") << "MThd";
        previous_ = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder_);
    }
    void TearDown() override
    {
        // The root is moved back before the folder it pointed at is deleted.
        Engine::Resources::SetRoot(previous_);
        std::filesystem::remove_all(folder_);
    }
    void Write(const std::string& json) { std::ofstream(folder_ / "config/music.json") << json; }

    std::filesystem::path folder_, previous_;
};

TEST_F(MusicConfiguration, FaultsNameTheFileAndWhatIsWrong)
{
    // The cases are put together from these valid parts, so that a case differs from a good file
    // in one fault. The outer braces are added when the case is written.
    const std::string fonts = R"("soundFonts": [], "crossfadeSeconds": 2, "volume": 1, )";
    const std::string menu = R"({ "name": "menu", "file": "music/menu.mid", "gain": 1 })";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fonts + R"("menu": "menu", "pieces": [)" + menu + R"(], "themes": { "spring meadow": "nowhere" })", "nowhere"},
        {fonts + R"("menu": "lost", "pieces": [)" + menu + R"(], "themes": {})", "lost"},
        {fonts + R"("menu": "menu", "pieces": [)" + menu + "," + menu + R"(], "themes": {})", "second piece"},
        {fonts + R"("menu": "menu", "pieces": [{ "name": "menu", "file": "music/broken.mid", "gain": 1 }], "themes": {})",
         "broken.mid"},
        {fonts + R"("menu": "menu", "pieces": [{ "name": "menu", "file": "music/none.mid", "gain": 1 }], "themes": {})",
         "none.mid"},
        {fonts + R"("menu": "menu", "pieces": [{ "name": "menu", "file": "music/menu.mid", "gain": -1 }], "themes": {})",
         "gain"},
        {R"("crossfadeSeconds": 2, "volume": 1, "menu": "menu", "pieces": [)" + menu + R"(], "themes": {})", "soundFonts"},
    };
    for (const auto& [body, needle] : cases) {
        Write("{" + body + "}");
        try {
            App::Audio::MusicLibrary::Load();
            ADD_FAILURE() << "loaded: " << body;
        } catch (const Engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(needle), std::string::npos) << e.what();
        }
    }
    // The same parts without a fault must load, which shows that the refusals above come from the
    // faults and not from the shared text.
    Write("{" + fonts + R"("menu": "menu", "pieces": [)" + menu + R"(], "themes": { "reed pond": "menu" }})");
    const auto good = App::Audio::MusicLibrary::Load();
    EXPECT_EQ(good.ForTheme("reed pond"), good.menu);
    // A theme without an entry falls back to the menu's piece.
    EXPECT_EQ(good.ForTheme("no such theme"), good.menu);
}

} // namespace
