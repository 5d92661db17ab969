/*
 * Renders a short MIDI score with a General MIDI sound font and checks both the sound and the
 * reported place in the piece. Notes builds a four-second round whose last second is silent, so
 * Energy can tell notes from rest and frame counts give the expected place. A stream can also be
 * made at a given round and second, and without a font there must be no stream but a reason.
 */
#include "engine/sdl/FluidScoreStream.h"

#include <gtest/gtest.h>

namespace {

using Engine::Midi::Writer;

const std::vector<std::string> FONTS = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                        "/usr/share/sounds/sf2/TimGM6mb.sf2"};

std::shared_ptr<Engine::Midi::Score> Notes()
{
    Writer w(60.0);
    w.Program(0, 0, 73);
    // At 60 beats a minute each note sounds for half a second on beats 0, 1 and 2, leaving the
    // fourth beat silent.
    for (int beat = 0; beat < 3; ++beat) w.Note(beat * Writer::TICKS_PER_QUARTER, Writer::TICKS_PER_QUARTER / 2, 0, 67, 100);
    return std::make_shared<Engine::Midi::Score>(Engine::Midi::Read(w.Bytes("notes", Writer::TICKS_PER_QUARTER * 4), "notes"));
}

double Energy(const std::vector<float>& stereo, std::size_t from, std::size_t to)
{
    // The bounds count frames, and a frame is two floats, hence the doubling.
    double sum = 0.0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i) sum += double(stereo[i]) * stereo[i];
    return sum;
}

TEST(FluidScoreStream, PlaysLoopsIntoTheNextRoundAndIsTakenUpWhereItWasLeft)
{
    if (Engine::Sdl::FluidScoreStream::FindSoundFont(FONTS).empty()) GTEST_SKIP() << "no General MIDI sound font";
    constexpr int RATE = 22050;
    std::string why;
    auto stream = Engine::Sdl::FluidScoreStream::Make(Notes(), FONTS, RATE, 1.0f, &why);
    ASSERT_TRUE(stream) << why;
    std::vector<float> out(2 * RATE * 4);
    stream->Render(out.data(), RATE * 4);
    EXPECT_GT(Energy(out, 0, RATE / 2), 100.0 * Energy(out, RATE * 7 / 2, RATE * 4)) << "the last second holds no note";
    stream->Render(out.data(), RATE / 2);
    EXPECT_EQ(stream->Place().round, 1);
    // Half a second of output moves the place by half a second times the pace of round 1.
    EXPECT_NEAR(stream->Place().seconds, 0.5 * Engine::VariationOfRound(1).pace, 0.01);
    EXPECT_GT(Energy(out, 0, RATE / 2), 0.0);

    auto resumed = Engine::Sdl::FluidScoreStream::Make(Notes(), FONTS, RATE, 1.0f, &why, {2, 1.0});
    ASSERT_TRUE(resumed) << why;
    EXPECT_EQ(resumed->Place().round, 2);
    EXPECT_NEAR(resumed->Place().seconds, 1.0, 0.01);
}

TEST(FluidScoreStream, WithoutASoundFontThereIsNoneAndTheReason)
{
    std::string why;
    EXPECT_FALSE(Engine::Sdl::FluidScoreStream::Make(Notes(), {"/no/such/font.sf2"}, 22050, 1.0f, &why));
    EXPECT_NE(why.find("no General MIDI sound font"), std::string::npos) << why;
}

} // namespace
