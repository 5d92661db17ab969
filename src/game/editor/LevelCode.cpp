/*
 * Turns a level into a short text and back. Encode lays the board out as a grid of cell codes,
 * writes header, cells and walls through BitWriter, adds two check bytes and spells it all as
 * letters; Decode takes these steps in reverse and tests the check before it reads the first
 * field. Both must agree on the order and width of the fields, so a change to one needs the same
 * change in the other. Text that does not decode gives an empty result, while a level that cannot
 * be packed goes to Engine::Fail.
 */
#include "game/editor/LevelCode.h"

#include "engine/Error.h"
#include "game/characters/CharacterType.h"

#include <cstdint>
#include <vector>

namespace Game::Editor {

using Levels::LevelBlueprint;

namespace {

// A letter's place in this string is its six-bit value, so reordering it would change what
// existing codes mean.
constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int VERSION = 1;
constexpr int CELL_BITS = 5;
// With nine kinds the characters take 3..11 and the eggs 12..20, which fits the 32 values of
// CELL_BITS.
constexpr int EMPTY = 0, TILE = 1, GOAL = 2, FIRST_CHARACTER = 3, FIRST_EGG = FIRST_CHARACTER + Characters::CHARACTER_TYPE_COUNT;

class BitWriter {
public:
    // Writes the highest bit first and opens a new byte whenever the last is full: Put(5, 3) on an
    // empty writer leaves 0xA0.
    void Put(unsigned value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            if (used_ % 8 == 0) bytes.push_back(0);
            if ((value >> i) & 1u) bytes.back() |= std::uint8_t(0x80u >> (used_ % 8));
            ++used_;
        }
    }
    std::vector<std::uint8_t> bytes;

private:
    std::size_t used_ = 0;
};

// Keeps a reference, so the bytes must outlive the reader and keep their size while it reads.
class BitReader {
public:
    explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool Get(int bits, unsigned& value)
    {
        value = 0;
        for (int i = 0; i < bits; ++i) {
            if (at_ >= bytes_.size() * 8) return false;
            value = value << 1 | ((bytes_[at_ / 8] >> (7 - at_ % 8)) & 1u);
            ++at_;
        }
        return true;
    }
    // What is left is the zero padding of the last byte.
    bool AtEnd() const { return bytes_.size() * 8 - at_ < 8; }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// The fewest bits that hold 0..count - 1, and at least one: a 6 x 6 board has 8 * 8 * 2 = 128 edge
// numbers and takes 7 bits.
int BitsFor(int count)
{
    int bits = 1;
    while ((1 << bits) < count) ++bits;
    return bits;
}

// CRC-16/CCITT: catches every one- and two-character slip of a hand-copied code.
std::uint16_t Check(const std::vector<std::uint8_t>& bytes)
{
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t b : bytes) {
        crc ^= std::uint16_t(b << 8);
        for (int i = 0; i < 8; ++i) crc = std::uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::string ToText(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (std::uint8_t b : bytes) {
        buffer = buffer << 8 | b;
        bits += 8;
        while (bits >= 6) {
            text += ALPHABET[(buffer >> (bits - 6)) & 63u];
            bits -= 6;
        }
    }
    // One or two bytes left over from a group of three leave 2 or 4 bits here, filled up with
    // zeros on the right: the single byte 0xFF becomes "_w".
    if (bits > 0) text += ALPHABET[(buffer << (6 - bits)) & 63u];
    return text;
}

bool FromText(const std::string& text, std::vector<std::uint8_t>& bytes)
{
    unsigned buffer = 0;
    int bits = 0;
    for (char c : text) {
        const char* at = std::char_traits<char>::find(ALPHABET, 64, c);
        if (!at) return false;
        buffer = (buffer << 6 | unsigned(at - ALPHABET)) & 0xFFFFu;
        bits += 6;
        if (bits >= 8) {
            bytes.push_back(std::uint8_t(buffer >> (bits - 8)));
            bits -= 8;
        }
    }
    return true;
}

} // namespace

std::string LevelCode::Encode(const LevelBlueprint& original, int theme)
{
    LevelBlueprint b = original;
    if (b.platforms.empty()) Engine::Fail("A level code needs tiles");
    b.Standardize();
    const int width = b.GetPlatformMaxX(), depth = b.GetPlatformMaxZ();
    // Sides go out as side - 1 in four bits, the theme in four and the number of walls in eight,
    // so larger values would lose their high bits.
    if (width > MAX_SIDE || depth > MAX_SIDE || b.walls.size() > 255 || theme < 0 || theme > 15)
        Engine::Fail("Level too large for a code: ", std::to_string(width) + "x" + std::to_string(depth));
    std::vector<int> cells(std::size_t(width * depth), EMPTY);
    auto at = [&](int x, int z) -> int& { return cells[std::size_t((x - 1) * depth + (z - 1))]; };
    for (const auto& p : b.platforms)
        if (at(p.x, p.z) == EMPTY) at(p.x, p.z) = p.goal ? GOAL : TILE;
    // Creatures are set after the tiles and take over the cell's code; Decode puts a tile under
    // each of them.
    for (const auto& c : b.characters) at(c.x, c.z) = FIRST_CHARACTER + int(c.type);
    for (const auto& e : b.eggs) at(e.x, e.z) = FIRST_EGG + int(e.characterType);

    BitWriter w;
    w.Put(VERSION, 4);
    w.Put(unsigned(width - 1), 4);
    w.Put(unsigned(depth - 1), 4);
    w.Put(unsigned(theme), 4);
    for (int code : cells) w.Put(unsigned(code), CELL_BITS);
    // A wall as the lower of its two cells in the grid with its empty ring, and whether it faces east or north.
    const int edgeBits = BitsFor((width + 2) * (depth + 2) * 2);
    w.Put(unsigned(b.walls.size()), 8);
    for (const auto& wall : b.walls) {
        // On a board 6 deep the wall between (2, 3) and (3, 3) is (2 * 8 + 3) * 2 + 0 = 38.
        const int x = std::min(wall.x1, wall.x2), z = std::min(wall.z1, wall.z2);
        const int north = wall.x1 == wall.x2 ? 1 : 0;
        w.Put(unsigned((x * (depth + 2) + z) * 2 + north), edgeBits);
    }
    const std::uint16_t check = Check(w.bytes);
    // These bytes bypass Put and its bit count, so nothing may be Put after them.
    w.bytes.push_back(std::uint8_t(check >> 8));
    w.bytes.push_back(std::uint8_t(check & 0xFF));
    return PREFIX + ToText(w.bytes);
}

std::optional<LevelCode> LevelCode::Decode(const std::string& raw, std::string* why)
{
    auto fail = [why](const std::string& message) {
        if (why) *why = message;
        return std::optional<LevelCode>{};
    };
    std::string code;
    for (char c : raw)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') code += c;
    const std::string prefix = PREFIX;
    if (code.compare(0, prefix.size(), prefix) != 0) return fail("not a level code (it does not start with " + prefix + ")");
    std::vector<std::uint8_t> bytes;
    if (!FromText(code.substr(prefix.size()), bytes)) return fail("the code holds a character that no code has");
    // Two bytes of header and two of check are the least; this also keeps the indexing of the last
    // two bytes below in range.
    if (bytes.size() < 4) return fail("the code is too short: part of it is missing");
    const std::uint16_t stored = std::uint16_t(bytes[bytes.size() - 2] << 8 | bytes.back());
    bytes.resize(bytes.size() - 2);
    if (Check(bytes) != stored) return fail("the code is damaged: a character is wrong or missing");

    BitReader r(bytes);
    unsigned version = 0, w1 = 0, d1 = 0, theme = 0;
    if (!r.Get(4, version) || !r.Get(4, w1) || !r.Get(4, d1) || !r.Get(4, theme)) return fail("the code is too short");
    if (version != VERSION) return fail("the code is of a later version of the game");
    const int width = int(w1) + 1, depth = int(d1) + 1;
    LevelCode result;
    result.theme = int(theme);
    LevelBlueprint& b = result.blueprint;
    for (int x = 1; x <= width; ++x)
        for (int z = 1; z <= depth; ++z) {
            unsigned cell = 0;
            if (!r.Get(CELL_BITS, cell)) return fail("the code is too short");
            if (cell == EMPTY) continue;
            // Five bits can also hold 21..31, which stand for nothing here and would give a kind
            // out of range.
            if (cell >= unsigned(FIRST_EGG + Characters::CHARACTER_TYPE_COUNT)) return fail("the code names a cell no board has");
            b.platforms.emplace_back(x, z, cell == GOAL);
            if (cell >= unsigned(FIRST_EGG)) b.eggs.push_back({x, z, Characters::CharacterType(int(cell) - FIRST_EGG)});
            else if (cell >= unsigned(FIRST_CHARACTER))
                b.characters.emplace_back(x, z, Characters::CharacterType(int(cell) - FIRST_CHARACTER));
        }
    unsigned walls = 0;
    if (!r.Get(8, walls)) return fail("the code is too short");
    const int edgeBits = BitsFor((width + 2) * (depth + 2) * 2);
    for (unsigned i = 0; i < walls; ++i) {
        unsigned edge = 0;
        if (!r.Get(edgeBits, edge)) return fail("the code is too short");
        const int north = int(edge & 1u), cell = int(edge >> 1);
        // The reverse of Encode: 38 on a board 6 deep gives cell 19, so x = 19 / 8 = 2 and z = 19
        // % 8 = 3, facing east.
        const int x = cell / (depth + 2), z = cell % (depth + 2);
        const int x2 = x + (north ? 0 : 1), z2 = z + (north ? 1 : 0);
        if (x2 > width + 1 || z2 > depth + 1) return fail("the code puts a wall off the board");
        b.walls.emplace_back(x, z, x2, z2);
    }
    if (!r.AtEnd()) return fail("the code is longer than its board");
    if (b.platforms.empty()) return fail("the code holds no tiles");
    // A code whose board does not start at column and row 1 was not written by Encode.
    if (b.GetPlatformMinX() != 1 || b.GetPlatformMinZ() != 1) return fail("the code's board is not laid out as codes are");
    return result;
}

} // namespace Game::Editor
