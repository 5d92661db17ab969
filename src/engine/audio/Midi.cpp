/*
 * Turns the bytes of a MIDI file into channel messages timed in seconds, and writes such a file
 * from events timed in ticks. Reading goes through a bounds-checked cursor: the header is checked
 * first, then each track adds its messages and tempo changes to shared lists. Ticks become seconds
 * only after the last track, since a tempo found in one track applies to them all. Writing
 * collects events in call order, then sorts a copy and encodes it as one track when the bytes are
 * asked for.
 */
#include "engine/audio/Midi.h"

#include "engine/Error.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine::Midi {
namespace {

// A read cursor over [begin, end), with at_ never passing end_. It keeps references, so both
// strings must outlive it. Positions count from the start of the whole file, for a track's cursor
// too, so an error names the byte's place in the file.
class Bytes {
public:
    Bytes(const std::string& data, std::size_t begin, std::size_t end, const std::string& source)
        : data_(data), at_(begin), end_(end), source_(source)
    {
    }
    bool AtEnd() const { return at_ >= end_; }
    std::size_t At() const { return at_; }
    std::uint8_t Byte()
    {
        if (at_ >= end_) Fail("ends in the middle of an event");
        return std::uint8_t(data_[at_++]);
    }
    std::uint32_t Fixed(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | Byte();
        return value;
    }
    // Seven bits a byte, high group first, with the top bit set on all but the last: 83 60 gives 3
    // * 128 + 96 = 480.
    std::uint32_t Variable()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = Byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        Fail("has a number longer than four bytes");
    }
    void Skip(std::uint32_t count)
    {
        if (count > end_ - at_) Fail("has an event longer than its track");
        at_ += count;
    }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw DataError(source_ + ": not a usable MIDI file: " + what + " (byte " + std::to_string(at_) + ")");
    }

private:
    const std::string& data_;
    std::size_t at_, end_;
    const std::string& source_;
};

struct TickEvent {
    std::uint64_t tick;
    int track;
    int order;
    Event event;
};

} // namespace

Score Read(const std::string& data, const std::string& source)
{
    Bytes header(data, 0, data.size(), source);
    if (data.size() < 14 || data.compare(0, 4, "MThd") != 0) header.Fail("no MThd header");
    header.Skip(4);
    const std::uint32_t headerLength = header.Fixed(4);
    if (headerLength < 6) header.Fail("header too short");
    const std::uint32_t format = header.Fixed(2);
    const std::uint32_t trackCount = header.Fixed(2);
    const std::uint32_t division = header.Fixed(2);
    if (format > 1) header.Fail("format " + std::to_string(format) + " is not played");
    if (division & 0x8000) header.Fail("time code divisions are not played");
    if (division == 0) header.Fail("zero ticks per quarter note");
    header.Skip(headerLength - 6);

    std::vector<TickEvent> events;
    std::map<std::uint64_t, std::uint32_t> tempos; // tick -> microseconds per quarter
    std::uint64_t endTick = 0;
    for (std::uint32_t track = 0; track < trackCount; ++track) {
        if (header.At() + 8 > data.size() || data.compare(header.At(), 4, "MTrk") != 0) header.Fail("missing track");
        header.Skip(4);
        const std::uint32_t length = header.Fixed(4);
        const std::size_t begin = header.At();
        // Moves on to the next track and, by failing on a length beyond the file, proves the
        // bounds given to the track's own cursor.
        header.Skip(length);
        Bytes in(data, begin, begin + length, source);
        std::uint64_t tick = 0;
        std::uint8_t running = 0;
        bool ended = false;
        while (!in.AtEnd() && !ended) {
            tick += in.Variable();
            std::uint8_t status = in.Byte();
            std::uint8_t first = 0;
            bool haveFirst = false;
            // Running status: a message may leave out a status equal to the last one. After 90 3C
            // 64, a delta time and 3C 00 make another 0x90 message, and the byte already taken is
            // its first data byte.
            if (status < 0x80) {
                if (!running) in.Fail("data byte without a status");
                first = status;
                haveFirst = true;
                status = running;
            }
            if (status == 0xFF) {
                const std::uint8_t type = in.Byte();
                const std::uint32_t size = in.Variable();
                if (type == 0x2F) {
                    ended = true;
                } else if (type == 0x51 && size == 3) {
                    // A later change at the same tick replaces the earlier one. Fixed has consumed
                    // the three bytes, so the Skip below must not run.
                    tempos[tick] = in.Fixed(3);
                    continue;
                }
                in.Skip(size);
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                in.Skip(in.Variable());
                continue;
            }
            if (status >= 0xF0) in.Fail("system message inside a track");
            running = status;
            Event e;
            e.status = status;
            e.data1 = haveFirst ? first : in.Byte();
            const int kind = status & 0xF0;
            // Program change and channel pressure carry one data byte; reading a second would
            // swallow the next delta time.
            if (kind != 0xC0 && kind != 0xD0) e.data2 = in.Byte();
            if (e.data1 > 127 || e.data2 > 127) in.Fail("data byte above 127");
            events.push_back({tick, int(track), int(events.size()), e});
        }
        if (!ended) in.Fail("track without an end");
        endTick = std::max(endTick, tick);
    }
    if (trackCount == 0) header.Fail("no tracks");

    // Ticks to seconds through the tempo map (120 beats a minute until the first tempo).
    std::stable_sort(events.begin(), events.end(), [](const TickEvent& a, const TickEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    // Adds up the stretches between tempo changes. With 480 ticks a quarter and a change to 250000
    // at tick 960, tick 1440 is 960 * 500000 / 480e6 = 1.0 s plus 480 * 250000 / 480e6 = 0.25 s.
    auto secondsAt = [&](std::uint64_t tick) {
        double seconds = 0.0;
        std::uint64_t from = 0;
        std::uint32_t tempo = 500000;
        for (const auto& [at, value] : tempos) {
            if (at >= tick) break;
            seconds += double(at - from) * tempo / (1e6 * division);
            from = at;
            tempo = value;
        }
        return seconds + double(tick - from) * tempo / (1e6 * division);
    };
    Score score;
    score.events.reserve(events.size());
    for (TickEvent& t : events) {
        t.event.time = secondsAt(t.tick);
        score.events.push_back(t.event);
    }
    score.length = secondsAt(endTick);
    // Players count a piece's samples in 64 bits: a day is far more than any piece and far less than that.
    if (!(score.length <= 86400.0))
        throw DataError(source + ": not a usable MIDI file: it lasts longer than a day");
    return score;
}

void Writer::Add(std::int64_t tick, std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    Require(tick >= 0, "MIDI event before the start");
    events_.push_back({tick, status, std::uint8_t(data1 & 0x7F), std::uint8_t(data2 & 0x7F), int(events_.size())});
}

// The note lasts at least one tick because Bytes puts offs before ons at the same tick: an off at
// its own note's start would come first and leave the note sounding. Velocity is at least 1, as a
// note on with 0 means off.
void Writer::Note(std::int64_t tick, std::int64_t duration, int channel, int pitch, int velocity)
{
    pitch = std::clamp(pitch, 0, 127);
    Add(tick, std::uint8_t(0x90 | channel), std::uint8_t(pitch), std::uint8_t(std::clamp(velocity, 1, 127)));
    Add(tick + std::max<std::int64_t>(1, duration), std::uint8_t(0x80 | channel), std::uint8_t(pitch), 0);
}

namespace {
void PutVariable(std::string& out, std::uint64_t value)
{
    // Ten groups of seven bits hold any 64-bit value. They are gathered lowest first and written
    // in reverse: 480 is stored as 60, 83 and goes out as 83 60.
    std::uint8_t bytes[10];
    int n = 0;
    bytes[n++] = std::uint8_t(value & 0x7F);
    while (value >>= 7) bytes[n++] = std::uint8_t(0x80 | (value & 0x7F));
    while (n) out.push_back(char(bytes[--n]));
}
void PutFixed(std::string& out, std::uint32_t value, int count)
{
    for (int i = count - 1; i >= 0; --i) out.push_back(char((value >> (8 * i)) & 0xFF));
}
} // namespace

std::string Writer::Bytes(const std::string& title, std::int64_t endTick) const
{
    std::vector<Timed> sorted = events_;
    // Offs before ons at the same tick, so that a repeated note is struck again rather than cut.
    auto rank = [](const Timed& t) { return (t.status & 0xF0) == 0x80 ? 0 : ((t.status & 0xF0) == 0x90 ? 2 : 1); };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Timed& a, const Timed& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a.order < b.order;
    });
    std::string track;
    PutVariable(track, 0);
    track += "\xFF\x03";
    PutVariable(track, title.size());
    track += title;
    PutVariable(track, 0);
    track += "\xFF\x51\x03";
    PutFixed(track, std::uint32_t(std::lround(60e6 / beatsPerMinute_)), 3);
    std::int64_t at = 0;
    for (const Timed& t : sorted) {
        PutVariable(track, std::uint64_t(t.tick - at));
        at = t.tick;
        track.push_back(char(t.status));
        track.push_back(char(t.data1));
        const int kind = t.status & 0xF0;
        if (kind != 0xC0 && kind != 0xD0) track.push_back(char(t.data2));
    }
    PutVariable(track, std::uint64_t(std::max<std::int64_t>(0, endTick - at)));
    // The length is given because the literal holds a zero byte, where a plain C string would end.
    track += std::string("\xFF\x2F\x00", 3);

    std::string out = "MThd";
    PutFixed(out, 6, 4);
    PutFixed(out, 0, 2);
    PutFixed(out, 1, 2);
    PutFixed(out, TICKS_PER_QUARTER, 2);
    out += "MTrk";
    PutFixed(out, std::uint32_t(track.size()), 4);
    out += track;
    return out;
}

} // namespace Engine::Midi
