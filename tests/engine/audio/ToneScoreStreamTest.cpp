#include "engine/audio/ToneScoreStream.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Engine::Midi::Writer;

// One note a second on a channel panned hard left, for four seconds.
std::shared_ptr<Engine::Midi::Score> LeftNotes(int program)
{
    Writer w(60.0);
    w.Program(0, 0, program);
    w.Controller(0, 0, 10, 0);
    for (int beat = 0; beat < 3; ++beat) w.Note(beat * Writer::TICKS_PER_QUARTER, Writer::TICKS_PER_QUARTER / 2, 0, 60 + beat, 100);
    return std::make_shared<Engine::Midi::Score>(Engine::Midi::Read(w.Bytes("left", Writer::TICKS_PER_QUARTER * 4), "left"));
}

double Energy(const std::vector<float>& stereo, int channel, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t f = from; f < to; ++f) sum += double(stereo[2 * f + std::size_t(channel)]) * stereo[2 * f + std::size_t(channel)];
    return sum;
}

TEST(ToneScoreStream, PlaysThePiecesNotesWhereTheyArePannedAndFallsQuietBetweenThem)
{
    constexpr int RATE = 8000;
    for (int program : {73 /* a flute sustains */, 24 /* a guitar rings */}) {
        Engine::ToneScoreStream stream(LeftNotes(program), RATE, 1.0f);
        std::vector<float> out(2 * RATE * 4);
        stream.Render(out.data(), RATE * 4);
        EXPECT_GT(Energy(out, 0, 0, RATE / 2), 1.0) << program;
        EXPECT_LT(Energy(out, 1, 0, RATE), Energy(out, 0, 0, RATE) * 1e-3) << program << ": the right stays quiet";
        // Let go at half a beat: by the end of the beat it has died away.
        const double held = Energy(out, 0, RATE * 3 / 10, RATE * 4 / 10);
        EXPECT_LT(Energy(out, 0, RATE * 9 / 10, RATE), held * 1e-2) << program;
        // The fourth second holds no note.
        EXPECT_LT(Energy(out, 0, RATE * 3 + RATE / 2, RATE * 4), held * 1e-4) << program;
    }
}

// How far apart two renderings are, relative to the first's energy.
double Difference(const std::vector<float>& a, std::size_t aFrom, const std::vector<float>& b, std::size_t bFrom,
                  std::size_t frames)
{
    double diff = 0.0, energy = 0.0;
    for (std::size_t f = 0; f < frames; ++f) {
        const double d = a[2 * (aFrom + f)] - b[2 * (bFrom + f)];
        diff += d * d;
        energy += double(a[2 * (aFrom + f)]) * a[2 * (aFrom + f)];
    }
    return diff / energy;
}

std::shared_ptr<Engine::Midi::Score> OneNote(int key)
{
    Writer w(60.0);
    w.Program(0, 0, 73);
    w.Controller(0, 0, 10, 0);
    w.Note(0, Writer::TICKS_PER_QUARTER / 2, 0, key, 100);
    return std::make_shared<Engine::Midi::Score>(Engine::Midi::Read(w.Bytes("one", Writer::TICKS_PER_QUARTER * 4), "one"));
}

TEST(ToneScoreStream, ComesRoundAgainInAnotherKeyAndIsTakenUpWhereItWasLeft)
{
    constexpr int RATE = 8000;
    constexpr std::size_t PART = RATE * 3 / 10;
    const auto score = LeftNotes(73);
    Engine::ToneScoreStream stream(score, RATE, 1.0f);
    std::vector<float> first(2 * RATE * 4), second(2 * RATE);
    stream.Render(first.data(), RATE * 4);
    stream.Render(second.data(), RATE);
    EXPECT_EQ(stream.Place().round, 1);
    EXPECT_NEAR(stream.Place().seconds, Engine::VariationOfRound(1).pace, 0.01);

    // The second round opens on the first note moved by the round's interval.
    const int moved = 60 + Engine::VariationOfRound(1).transpose;
    ASSERT_NE(moved, 60);
    Engine::ToneScoreStream reference(OneNote(moved), RATE, 1.0f);
    std::vector<float> expected(2 * PART);
    reference.Render(expected.data(), PART);
    EXPECT_LT(Difference(expected, 0, second, 0, PART), 1e-6);

    // Taken up a second in, it starts with the second note as the whole playing has it there.
    Engine::ToneScoreStream resumed(score, RATE, 1.0f, {0, 1.0});
    std::vector<float> later(2 * PART);
    resumed.Render(later.data(), PART);
    EXPECT_LT(Difference(first, RATE, later, 0, PART), 0.01);
}

} // namespace
