/*
 * Turns board states into compact sorted keys and back, and derives the key after a swipe straight
 * from its parent's. The constructor fixes the layout once per level: one packed word, a short key
 * handled by 128-bit shifts, or a longer list of 16-bit entries. Decode leaves a platform mask and
 * the filled cells in the codec for Step and Clear, which therefore belong to the state decoded
 * last. Successor hands single-creature moves to Step and merges the others itself.
 */
#include "solver/StateSpace.h"

#include "engine/Error.h"

#include <string>

namespace Solver {


StateCodec::StateCodec(const CompactLevel& level) : level_(&level)
{
    // Every key has room for this starting count; a state that has lost creatures pads with NONE,
    // so the key length stays the same throughout a search.
    for (auto code : level.InitialOccupants()) creatures_ += code != Occupant::EMPTY;
    if (creatures_ > MAX_CREATURES) throw Engine::DataError("more than " + std::to_string(MAX_CREATURES) + " creatures");
    // The goal bits follow the entries directly, in as few bytes as the level's goals need.
    goalBytes_ = std::size_t(level.GoalCount() + 7) / 8;
    words_ = (creatures_ * 2 + goalBytes_ + 7) / 8;
    changedStamp_.assign(std::size_t(level.CellCount()), 0);
    decodedCells_.assign(creatures_, 0);

    // The occupant codes a state of this level can hold: those it starts with and what its eggs hatch into.
    bool present[32] = {};
    // Store turns a code into its index in this set. A code left out would keep index 0 and read
    // back as another occupant, so whatever a move can produce has to be marked.
    for (auto code : level.InitialOccupants()) {
        if (code == Occupant::EMPTY) continue;
        present[code] = true;
        if (Occupant::IsEgg(code)) present[Occupant::Character(Occupant::Type(code))] = true;
    }
    std::size_t codes = 0;
    for (std::uint8_t code = 0; code < 32; ++code)
        if (present[code]) {
            codeIndex_[code] = std::uint8_t(codes);
            occupantOf_[codes++] = code;
        }
    const std::size_t platforms = level.PlatformCells().size();
    // With at most 64 platforms, an entry's platform needs bit_width(platforms) bits (the all-ones value stays
    // free for NONE) and its code the bits of the level's own code count.
    codeBits_ = codes > 1 ? std::bit_width(codes - 1) : 0;
    laneBits_ = std::bit_width(platforms) + codeBits_;
    // For 40 platforms and 5 codes a lane is 6 + 3 = 9 bits; 5 creatures with 10 goals then need
    // 45 + 10 = 55 bits and fit one word.
    if (creatures_ > 0 && platforms <= 64 && creatures_ * laneBits_ + std::size_t(level.GoalCount()) <= 64) {
        packed_ = true;
        words_ = 1;
        laneMask_ = (std::uint64_t(1) << laneBits_) - 1;
        goalShift_ = creatures_ * laneBits_;
        goalMask_ = level.GoalCount() == 64 ? ~0ull : (1ull << level.GoalCount()) - 1;
    }
    // Packed keys count as narrow too, words_ being 1 by now: Lift needs the platform mask, which
    // Decode fills only when this is set.
    narrow_ = words_ <= 2 && platforms <= 64;
}

std::uint64_t StateCodec::GoalsOfWide(const std::uint64_t* key) const
{
    std::uint64_t goals = 0;
    std::memcpy(&goals, reinterpret_cast<const unsigned char*>(key) + creatures_ * 2, goalBytes_);
    return goals;
}

// Padding follows the last creature, so the first NONE ends the list. Packed lanes are widened to
// 16 bits: with codeBits_ at 3, lane 42 is platform 5 and code index 2, giving 5 << 5 |
// occupantOf_[2].
std::size_t StateCodec::Entries(const std::uint64_t* key, std::uint16_t* entries) const
{
    std::size_t count = 0;
    if (packed_) {
        const std::uint64_t k = key[0];
        for (; count < creatures_; ++count) {
            const std::uint64_t lane = (k >> (count * laneBits_)) & laneMask_;
            if (lane == laneMask_) break;
            entries[count] = std::uint16_t((lane >> codeBits_) << 5 | occupantOf_[lane & ((1u << codeBits_) - 1)]);
        }
    } else {
        const auto* e = reinterpret_cast<const std::uint16_t*>(key);
        for (; count < creatures_ && e[count] != NONE; ++count) entries[count] = e[count];
    }
    return count;
}

// Expects entries already sorted by platform, at most creatures_ of them. Fixed order and padding
// give equal states equal keys, which lets the store recognise a state by comparing words.
void StateCodec::Store(const std::uint16_t* entries, std::size_t count, std::uint64_t goals, std::uint64_t* key) const
{
    if (packed_) {
        std::uint64_t k = 0;
        for (std::size_t i = 0; i < creatures_; ++i) {
            const std::uint64_t lane = i < count ? (std::uint64_t(entries[i] >> 5) << codeBits_ | codeIndex_[entries[i] & 31])
                                                 : laneMask_;
            k |= lane << (i * laneBits_);
        }
        // At 64 the entries fill the word and the level has no goals; a shift by 64 would be
        // undefined.
        if (goalShift_ < 64) k |= goals << goalShift_;
        key[0] = k;
        return;
    }
    std::uint16_t lanes[MAX_CREATURES];
    std::copy(entries, entries + count, lanes);
    std::fill(lanes + count, lanes + creatures_, NONE);
    // Bytes past the goals must be zero, because keys are hashed and compared as whole words.
    std::fill(key, key + words_, 0);
    std::memcpy(key, lanes, creatures_ * 2);
    std::memcpy(reinterpret_cast<unsigned char*>(key) + creatures_ * 2, &goals, goalBytes_);
}

void StateCodec::Initial(std::uint64_t* key) const
{
    std::uint16_t entries[MAX_CREATURES];
    std::size_t n = 0;
    const auto& initial = level_->InitialOccupants();
    for (int cell = 0; cell < level_->CellCount(); ++cell)
        if (initial[std::size_t(cell)] != Occupant::EMPTY)
            entries[n++] = std::uint16_t(level_->PlatformIndex(cell) << 5 | initial[std::size_t(cell)]);
    Store(entries, n, level_->InitialGoals(), key);
}

// Each call overwrites the record of filled cells, so Clear has to take one state off the board
// before the next is decoded onto it.
std::size_t StateCodec::Decode(const std::uint64_t* key, std::uint8_t* occ, std::vector<int>& characters)
{
    const auto& platformCells = level_->PlatformCells();
    characters.clear();
    std::uint64_t platforms = 0;
    std::size_t count = 0;
    auto place = [&](unsigned platform, std::uint8_t code) {
        if (narrow_) platforms |= 1ull << platform;
        const int cell = platformCells[platform];
        occ[cell] = code;
        decodedCells_[count] = cell;
        if (Occupant::IsCharacter(code)) characters.push_back(cell);
    };
    if (packed_) {
        std::uint64_t k = key[0];
        for (; count < creatures_; ++count, k >>= laneBits_) {
            const std::uint64_t lane = k & laneMask_;
            if (lane == laneMask_) break;
            place(unsigned(lane >> codeBits_), occupantOf_[lane & ((1u << codeBits_) - 1)]);
        }
    } else {
        const auto* e = reinterpret_cast<const std::uint16_t*>(key);
        for (; count < creatures_ && e[count] != NONE; ++count) place(e[count] >> 5, std::uint8_t(e[count] & 31));
    }
    decodedPlatforms_ = platforms;
    decodedCount_ = count;
    return count;
}

void StateCodec::Clear(std::uint8_t* occ) const
{
    for (std::size_t i = 0; i < decodedCount_; ++i) occ[decodedCells_[i]] = Occupant::EMPTY;
}

void StateCodec::Step(const std::uint64_t* parent, std::size_t count, int fromCell, int toCell, std::uint8_t code,
                      std::uint64_t goalsAfter, std::uint64_t* key) const
{
    // One creature leaves its cell and maybe lands on a free one: its entry is taken out and the new one slid
    // into place, the entries between the two ranks moving by one lane. The ranks are counted off the mask of
    // the parent's platforms.
    const int from = level_->PlatformIndex(fromCell);
    const int to = toCell >= 0 ? level_->PlatformIndex(toCell) : -1;
    if (packed_) {
        Place(Lift(parent, count, fromCell), toCell, code, goalsAfter, key);
        return;
    }
    const std::uint16_t entry = to >= 0 ? std::uint16_t(to << 5 | code) : NONE;
    if (narrow_) {
        // The entries as one number of 16-bit lanes, the goal bits laid above them again.
        using Lanes = unsigned __int128;
        const std::size_t entryBits = creatures_ * 16;
        // Eight creatures fill all 128 bits, leaving no goal bytes, and the shift would be
        // undefined.
        const Lanes region = entryBits == 128 ? ~Lanes(0) : (Lanes(1) << entryBits) - 1;
        Lanes lanes = Lanes(parent[0]) | (words_ == 2 ? Lanes(parent[1]) << 64 : Lanes(0));
        lanes &= region;
        const std::uint64_t others = decodedPlatforms_ & ~(1ull << from);
        // The other creatures on lower platforms give the rank of the leaving one. With creatures
        // on 2, 5 and 9 and 5 leaving, one is below, so lane 0 stays and 9 drops from lane 2 to
        // lane 1.
        Lanes below = (Lanes(1) << (16 * Population(others & ((1ull << from) - 1)))) - 1;
        lanes = (lanes & below) | ((lanes >> 16) & ~below);
        if (entry != NONE) {
            // Counted without the leaving creature, whose lane is already closed. Landing on 12 in
            // that example finds two below, so the entry goes into lane 2 and the list reads 2, 9,
            // 12.
            const int shift = 16 * Population(others & ((1ull << to) - 1));
            below = (Lanes(1) << shift) - 1;
            lanes = ((lanes & below) | (Lanes(entry) << shift) | ((lanes & ~below) << 16)) & region;
        } else {
            // The shift down left the top lane zero, which would read as an entry for platform 0;
            // NONE makes it padding.
            lanes |= Lanes(NONE) << (entryBits - 16);
        }
        if (goalBytes_ > 0) lanes |= Lanes(goalsAfter) << entryBits;
        key[0] = std::uint64_t(lanes);
        if (words_ == 2) key[1] = std::uint64_t(lanes >> 64);
        return;
    }
    // The leaving entry is found by its full value, so `code` must be what the creature was in the
    // parent.
    const std::uint16_t gone = std::uint16_t(from << 5 | code);
    const auto* pe = reinterpret_cast<const std::uint16_t*>(parent);
    std::uint16_t merged[MAX_CREATURES];
    std::uint16_t pending = entry;
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t e = pe[i];
        if (e == gone) continue;
        // Once the entry is in, or if the creature left the board, pending is NONE, the highest
        // value, and this test no longer passes.
        if (pending < e) {
            merged[n++] = pending;
            pending = NONE;
        }
        merged[n++] = e;
    }
    if (pending != NONE) merged[n++] = pending;
    Store(merged, n, goalsAfter, key);
}

void StateCodec::Successor(const std::uint64_t* parent, std::size_t count, const SwipeOutcome& out, std::uint64_t* key)
{
    if (out.step) {
        Step(parent, count, out.stepFrom, out.stepTo, out.stepCode, out.goalsAfter, key);
        return;
    }
    // The parent's creatures (sorted) with the written cells taken out, merged with the few written ones (sorted
    // among themselves first), in small local arrays.
    std::uint16_t pe[MAX_CREATURES];
    Entries(parent, pe);
    const auto& platformCells = level_->PlatformCells();
    // A new stamp voids the marks of earlier swipes without clearing the array.
    ++stamp_;
    std::uint16_t added[MAX_CHANGES];
    std::size_t addedCount = 0;
    for (const auto& ch : out.changes) {
        changedStamp_[std::size_t(ch.cell)] = stamp_;
        if (ch.after == Occupant::EMPTY) continue;
        std::uint16_t entry = std::uint16_t(level_->PlatformIndex(ch.cell) << 5 | ch.after);
        std::size_t j = addedCount++;
        for (; j > 0 && added[j - 1] > entry; --j) added[j] = added[j - 1];
        added[j] = entry;
    }
    std::uint16_t merged[MAX_CREATURES];
    std::size_t n = 0, a = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t entry = pe[i];
        // The old entry of a written cell is dropped; its new occupant, if any, comes from
        // `added`. Parent platforms 2, 5, 9 with 5 emptied and 7 filled merge to 2, 7, 9.
        if (changedStamp_[std::size_t(platformCells[entry >> 5])] == stamp_) continue;
        while (a < addedCount && added[a] < entry) merged[n++] = added[a++];
        merged[n++] = entry;
    }
    while (a < addedCount) merged[n++] = added[a++];
    Store(merged, n, out.goalsAfter, key);
}

} // namespace Solver
