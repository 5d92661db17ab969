/*
 * Writes small MIDI files with Writer, reads them back and checks the order of events and their
 * times in seconds. Hand-made bytes then cover what other programs produce, such as several
 * tracks, running status and tempo changes. The last test damages good files in different ways and
 * expects a DataError that names the file for each.
 */
#include "engine/audio/Midi.h"

#include "engine/Error.h"

#include <gtest/gtest.h>

namespace {

using Engine::Midi::Writer;

// At half a second a quarter, the first note runs from 0 to 0.5 s, the second starts at 1.0 s, and
// the end at eight quarters gives a length of 4.0 s.
std::string TwoNotes()
{
    Writer w(120.0); // a quarter note is half a second
    w.Program(0, 1, 73);
    w.Controller(0, 1, 10, 20);
    w.Note(0, Writer::TICKS_PER_QUARTER, 1, 60, 90);
    w.Note(Writer::TICKS_PER_QUARTER * 2, Writer::TICKS_PER_QUARTER, 2, 64, 70);
    return w.Bytes("two notes", Writer::TICKS_PER_QUARTER * 8);
}

TEST(Midi, WhatIsWrittenReadsBackInTimeOrderWithTheTempoApplied)
{
    const Engine::Midi::Score score = Engine::Midi::Read(TwoNotes(), "two.mid");
    EXPECT_DOUBLE_EQ(score.length, 4.0);
    std::vector<Engine::Midi::Event> notes;
    for (const auto& e : score.events)
        if (e.IsNoteOn() || e.IsNoteOff()) notes.push_back(e);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_TRUE(notes[0].IsNoteOn());
    EXPECT_EQ(notes[0].Channel(), 1);
    EXPECT_EQ(notes[0].data1, 60);
    EXPECT_DOUBLE_EQ(notes[1].time, 0.5);
    EXPECT_TRUE(notes[1].IsNoteOff());
    EXPECT_DOUBLE_EQ(notes[2].time, 1.0);
    EXPECT_EQ(notes[2].Channel(), 2);
    // The program change shares time 0 with the first note and must come first, or that note would
    // start with the wrong instrument.
    EXPECT_EQ(score.events.front().Kind(), 0xC0);
    EXPECT_EQ(score.events.front().data1, 73);
}

TEST(Midi, ARepeatedNoteIsLetGoBeforeItIsStruckAgain)
{
    Writer w(120.0);
    // The first note ends at tick 480, exactly where the second starts. If the note off came after
    // the note on, it would cut the new note short.
    w.Note(0, 480, 0, 60, 90);
    w.Note(480, 480, 0, 60, 90);
    const auto score = Engine::Midi::Read(w.Bytes("again", 960), "again.mid");
    ASSERT_EQ(score.events.size(), 4u);
    EXPECT_TRUE(score.events[1].IsNoteOff());
    EXPECT_TRUE(score.events[2].IsNoteOn());
}

// A format 1 file with a tempo track and running status, as other programs write them.
TEST(Midi, ReadsTwoTracksWithRunningStatusAndATempoChange)
{
    // The lengths are passed explicitly because the data holds zero bytes, at which a plain C
    // string would end.
    const std::string header("MThd\0\0\0\x06\0\x01\0\x02\x01\xE0", 14);
    // Tempo 1 s a quarter from the start, 0.5 s a quarter from tick 480.
    const std::string tempo("\0\xFF\x51\x03\x0F\x42\x40\x83\x60\xFF\x51\x03\x07\xA1\x20\0\xFF\x2F\0", 19);
    // Note on at 0, then (running status) a note on with velocity 0 at tick 960.
    const std::string notes("\0\x90\x3C\x50\x87\x40\x3C\0\0\xFF\x2F\0", 12);
    auto track = [](const std::string& body) {
        std::string t = "MTrk";
        // A track's length is stored as four bytes, highest first.
        for (int i = 3; i >= 0; --i) t.push_back(char((body.size() >> (8 * i)) & 0xFF));
        return t + body;
    };
    const auto score = Engine::Midi::Read(header + track(tempo) + track(notes), "two-tracks.mid");
    ASSERT_EQ(score.events.size(), 2u);
    EXPECT_TRUE(score.events[1].IsNoteOff());
    // The header gives 480 ticks a quarter, so the first 480 ticks last 1 s and the next 480 last
    // 0.5 s.
    EXPECT_DOUBLE_EQ(score.events[1].time, 1.5);
    EXPECT_DOUBLE_EQ(score.length, 1.5);
}

TEST(Midi, BadBytesAreADataErrorNamingTheFile)
{
    const std::string good = TwoNotes();
    std::string format2 = good;
    // Byte 9 is the low byte of the format number in the header.
    format2[9] = 2;
    std::string timeCode = good;
    // Byte 12 is the high byte of the time division; its top bit marks time code instead of ticks
    // a quarter.
    timeCode[12] = char(0xE7);
    std::string badData = good;
    // 0x91 is a note on for channel 1 and the byte after it is the pitch, here 200.
    badData[good.find('\x91') + 1] = char(0xC8); // a pitch above 127
    // The slowest tempo and the longest wait, over and over: weeks of silence.
    Writer slow(60.0);
    for (int i = 0; i < 2000; ++i) slow.Note(std::int64_t(i) * 0x0FFFFFFF, 1, 0, 60, 90);
    const std::string endless = slow.Bytes("endless", 0);
    // The cut at 20 bytes falls inside the track's length field, and the other cut loses the last
    // three bytes of the file.
    for (const std::string& bytes : {std::string(), std::string("RIFF0000WAVEfmt "), good.substr(0, 20),
                                     good.substr(0, good.size() - 3), format2, timeCode, badData, endless}) {
        try {
            Engine::Midi::Read(bytes, "broken.mid");
            ADD_FAILURE() << "read " << bytes.size() << " bad bytes";
        } catch (const Engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find("broken.mid"), std::string::npos) << e.what();
        }
    }
}

} // namespace
