#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Midi {

// One channel message of a piece at its time in seconds: note on and off, controllers, program changes.
struct Event {
    double time = 0.0;
    std::uint8_t status = 0; // kind in the high nibble, channel in the low one
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;

    int Kind() const { return status & 0xF0; }
    int Channel() const { return status & 0x0F; }
    bool IsNoteOn() const { return Kind() == 0x90 && data2 > 0; }
    bool IsNoteOff() const { return Kind() == 0x80 || (Kind() == 0x90 && data2 == 0); }
};

// A whole piece read from a standard MIDI file (formats 0 and 1), every track merged in time order with the tempo
// map applied. `length` is where the last track ends, which is where the piece loops.
struct Score {
    std::string name;
    std::vector<Event> events;
    double length = 0.0;
    // The piece's level trim, given by whoever loads it, so that every piece sounds equally loud.
    float gain = 1.0f;
};

// Bad bytes give a DataError naming `source` and what is wrong; nothing half-read is returned.
Score Read(const std::string& bytes, const std::string& source);

// Writes a one-track file (format 0) from events timed in ticks, at one tempo.
class Writer {
public:
    static constexpr int TICKS_PER_QUARTER = 480;

    explicit Writer(double beatsPerMinute) : beatsPerMinute_(beatsPerMinute) {}
    void Add(std::int64_t tick, std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    void Note(std::int64_t tick, std::int64_t duration, int channel, int pitch, int velocity);
    void Program(std::int64_t tick, int channel, int program) { Add(tick, std::uint8_t(0xC0 | channel), std::uint8_t(program), 0); }
    void Controller(std::int64_t tick, int channel, int controller, int value)
    {
        Add(tick, std::uint8_t(0xB0 | channel), std::uint8_t(controller), std::uint8_t(value));
    }
    // The file's bytes; the track ends at `endTick` (or after its last event, whichever is later).
    std::string Bytes(const std::string& title, std::int64_t endTick) const;

private:
    struct Timed {
        std::int64_t tick;
        std::uint8_t status, data1, data2;
        int order;
    };
    double beatsPerMinute_;
    std::vector<Timed> events_;
};

} // namespace Engine::Midi
