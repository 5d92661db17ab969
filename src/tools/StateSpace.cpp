#include "tools/StateSpace.h"

#include "engine/Error.h"

#include <string>

namespace Tools {

namespace {
// Set bits of a word, in a few shifts and one multiplication: the portable build has no instruction for it.
inline int Population(std::uint64_t v)
{
    v -= (v >> 1) & 0x5555555555555555ull;
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((v * 0x0101010101010101ull) >> 56);
}
} // namespace

StateCodec::StateCodec(const CompactLevel& level) : level_(&level)
{
    for (auto code : level.InitialOccupants()) creatures_ += code != Occupant::EMPTY;
    // The goal bits follow the entries directly, in as few bytes as the level's goals need.
    goalBytes_ = std::size_t(level.GoalCount() + 7) / 8;
    words_ = (creatures_ * 2 + goalBytes_ + 7) / 8;
    if (creatures_ > MAX_CREATURES) throw Engine::DataError("more than " + std::to_string(MAX_CREATURES) + " creatures");
    changedStamp_.assign(std::size_t(level.CellCount()), 0);
    narrow_ = words_ <= 2 && level.PlatformCells().size() <= 64;
}

void StateCodec::Initial(std::uint64_t* key) const
{
    std::fill(key, key + words_, 0);
    auto* e = reinterpret_cast<std::uint16_t*>(key);
    std::size_t n = 0;
    const auto& initial = level_->InitialOccupants();
    for (int cell = 0; cell < level_->CellCount(); ++cell)
        if (initial[std::size_t(cell)] != Occupant::EMPTY)
            e[n++] = std::uint16_t(level_->PlatformIndex(cell) << 5 | initial[std::size_t(cell)]);
    const std::uint64_t goals = level_->InitialGoals();
    std::memcpy(reinterpret_cast<unsigned char*>(key) + creatures_ * 2, &goals, goalBytes_);
}

std::size_t StateCodec::Decode(const std::uint64_t* key, std::uint8_t* occ, std::vector<int>& characters)
{
    const auto* e = reinterpret_cast<const std::uint16_t*>(key);
    const auto& platformCells = level_->PlatformCells();
    characters.clear();
    std::size_t count = 0;
    std::uint64_t platforms = 0;
    for (; count < creatures_ && e[count] != NONE; ++count) {
        if (narrow_) platforms |= 1ull << (e[count] >> 5);
        const int cell = platformCells[e[count] >> 5];
        occ[cell] = std::uint8_t(e[count] & 31);
        if (Occupant::IsCharacter(std::uint8_t(e[count] & 31))) characters.push_back(cell);
    }
    decodedPlatforms_ = platforms;
    return count;
}

void StateCodec::Clear(const std::uint64_t* key, std::uint8_t* occ) const
{
    const auto* e = reinterpret_cast<const std::uint16_t*>(key);
    for (std::size_t i = 0; i < creatures_ && e[i] != NONE; ++i) occ[level_->PlatformCells()[e[i] >> 5]] = Occupant::EMPTY;
}

void StateCodec::Step(const std::uint64_t* parent, std::size_t count, int fromCell, int toCell, std::uint8_t code,
                      std::uint64_t goalsAfter, std::uint64_t* key) const
{
    // One creature leaves its cell and maybe lands on a free one: its entry is taken out and the new one slid
    // into place, the entries between the two ranks moving by one.
    const int from = level_->PlatformIndex(fromCell);
    const std::uint16_t gone = std::uint16_t(from << 5 | code);
    const std::uint16_t entry = toCell >= 0 ? std::uint16_t(level_->PlatformIndex(toCell) << 5 | code) : NONE;
    if (narrow_) {
        // The entries as one number of 16-bit lanes: the leaving one's lane is shifted out, the landing one's
        // shifted in at its rank (counted off the mask of the parent's platforms), the goal bits laid above.
        using Lanes = unsigned __int128;
        const std::size_t entryBits = creatures_ * 16;
        const Lanes region = entryBits == 128 ? ~Lanes(0) : (Lanes(1) << entryBits) - 1;
        Lanes lanes = Lanes(parent[0]) | (words_ == 2 ? Lanes(parent[1]) << 64 : Lanes(0));
        lanes &= region;
        const std::uint64_t others = decodedPlatforms_ & ~(1ull << from);
        Lanes below = (Lanes(1) << (16 * Population(others & ((1ull << from) - 1)))) - 1;
        lanes = (lanes & below) | ((lanes >> 16) & ~below);
        if (entry != NONE) {
            const int shift = 16 * Population(others & ((1ull << (entry >> 5)) - 1));
            below = (Lanes(1) << shift) - 1;
            lanes = ((lanes & below) | (Lanes(entry) << shift) | ((lanes & ~below) << 16)) & region;
        } else {
            lanes |= Lanes(NONE) << (entryBits - 16);
        }
        if (goalBytes_ > 0) lanes |= Lanes(goalsAfter) << entryBits;
        key[0] = std::uint64_t(lanes);
        if (words_ == 2) key[1] = std::uint64_t(lanes >> 64);
        return;
    }
    const auto* pe = reinterpret_cast<const std::uint16_t*>(parent);
    std::uint16_t merged[MAX_CREATURES];
    std::uint16_t pending = entry;
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t e = pe[i];
        if (e == gone) continue;
        if (pending < e) {
            merged[n++] = pending;
            pending = NONE;
        }
        merged[n++] = e;
    }
    if (pending != NONE) merged[n++] = pending;
    for (std::size_t i = n; i < creatures_; ++i) merged[i] = NONE;
    key[words_ - 1] = 0;
    std::memcpy(key, merged, creatures_ * 2);
    std::memcpy(reinterpret_cast<unsigned char*>(key) + creatures_ * 2, &goalsAfter, goalBytes_);
}

void StateCodec::Successor(const std::uint64_t* parent, std::size_t count, const SwipeOutcome& out, std::uint64_t* key)
{
    // The parent's creatures (sorted) with the written cells taken out, merged with the few written ones (sorted
    // among themselves first). Built in registers and small local arrays: sorting in place in the key made the
    // processor wait on its own narrow stores.
    if (out.step) {
        Step(parent, count, out.stepFrom, out.stepTo, out.stepCode, out.goalsAfter, key);
        return;
    }
    const auto* pe = reinterpret_cast<const std::uint16_t*>(parent);
    const auto& platformCells = level_->PlatformCells();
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
        if (changedStamp_[std::size_t(platformCells[entry >> 5])] == stamp_) continue;
        while (a < addedCount && added[a] < entry) merged[n++] = added[a++];
        merged[n++] = entry;
    }
    while (a < addedCount) merged[n++] = added[a++];
    for (std::size_t i = n; i < creatures_; ++i) merged[i] = NONE;
    std::fill(key, key + words_, 0);
    std::memcpy(key, merged, creatures_ * 2);
    std::memcpy(reinterpret_cast<unsigned char*>(key) + creatures_ * 2, &out.goalsAfter, goalBytes_);
}

} // namespace Tools
