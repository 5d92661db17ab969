#pragma once
#include "solver/BulkMemory.h"
#include "solver/CompactBoard.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Solver {

// Set bits of a word, in a few shifts and one multiplication: the portable build has no instruction for it.
inline int Population(std::uint64_t v)
{
    v -= (v >> 1) & 0x5555555555555555ull;
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((v * 0x0101010101010101ull) >> 56);
}

// A board state as a key of whole words: the sorted list of its creatures, each an entry of its platform index and
// occupant code, padded with NONE entries to the level's creature count, followed by the bits of the unreached
// goals. Where it fits one word (at most 64 platforms, few creatures: most levels), an entry takes only the bits
// the level needs, its platform index and the index of its code among the codes the level can hold, and the goals
// one bit each; otherwise an entry is (platform index << 5 | occupant code) in 16 bits and the goals whole bytes.
// Entries sort by platform either way, so both forms list creatures in cell order. Both the solver and the
// explorer of the stats walk states in this form.
class StateCodec {
public:
    static constexpr std::uint16_t NONE = 0xFFFF;
    // A level has at most this many creatures (each cell of a board holds one), and a move writes at most
    // MAX_CHANGES cells.
    static constexpr std::size_t MAX_CREATURES = 256;
    static constexpr std::size_t MAX_CHANGES = 256;
    static_assert(std::endian::native == std::endian::little, "the goal bits are stored as the low bytes of a word");

    explicit StateCodec(const CompactLevel& level);

    std::size_t Words() const { return words_; }
    // Whether the level's states take the one-word form.
    bool Packed() const { return packed_; }
    std::size_t Creatures() const { return creatures_; }

    // The key of the level's start.
    void Initial(std::uint64_t* key) const;
    std::uint64_t Goals(const std::uint64_t* key) const
    {
        if (packed_) return goalShift_ < 64 ? (key[0] >> goalShift_) & goalMask_ : 0;
        return GoalsOfWide(key);
    }
    // Writes the key's creatures into `occ` (which must be all EMPTY) and lists the cells holding characters;
    // returns the number of creatures. Clear takes the last decoded state's creatures off again.
    std::size_t Decode(const std::uint64_t* key, std::uint8_t* occ, std::vector<int>& characters);
    void Clear(std::uint8_t* occ) const;
    // The key after a swipe from the state `parent` (decoded with Decode) whose outcome is `out`.
    void Successor(const std::uint64_t* parent, std::size_t count, const SwipeOutcome& out, std::uint64_t* key);
    // The same for a swipe that took the creature `code` off `fromCell` and put it on `toCell` (-1: off the board),
    // nothing else.
    void Step(const std::uint64_t* parent, std::size_t count, int fromCell, int toCell, std::uint8_t code,
              std::uint64_t goalsAfter, std::uint64_t* key) const;

    // Step in two halves, the first shared by a character's four swipes: its entry taken out of the decoded
    // parent's key, then the new one put in.
    struct Lifted {
        const std::uint64_t* parent;
        std::size_t count;
        int fromCell;
        std::uint64_t lanes;  // the one-word form: the other entries, those above it moved down a lane
        std::uint64_t others; // the platforms of the other creatures
    };
    // Both always inlined, as SwipeAlone is, for the searches' sake.
    [[gnu::always_inline]] Lifted Lift(const std::uint64_t* parent, std::size_t count, int fromCell) const
    {
        Lifted lifted{parent, count, fromCell, 0, 0};
        if (!packed_) return lifted;
        // The ranks are counted off the mask of the parent's platforms.
        const int from = level_->PlatformIndex(fromCell);
        lifted.others = decodedPlatforms_ & ~(1ull << from);
        const std::uint64_t lanes = parent[0] & EntryRegion();
        const std::uint64_t below = (1ull << (laneBits_ * std::size_t(Population(lifted.others & ((1ull << from) - 1))))) - 1;
        lifted.lanes = (lanes & below) | ((lanes >> laneBits_) & ~below);
        return lifted;
    }
    [[gnu::always_inline]] void Place(const Lifted& lifted, int toCell, std::uint8_t code, std::uint64_t goalsAfter,
                                      std::uint64_t* key) const
    {
        if (!packed_) {
            Step(lifted.parent, lifted.count, lifted.fromCell, toCell, code, goalsAfter, key);
            return;
        }
        std::uint64_t lanes = lifted.lanes;
        if (toCell >= 0) {
            const int to = level_->PlatformIndex(toCell);
            const std::size_t shift = laneBits_ * std::size_t(Population(lifted.others & ((1ull << to) - 1)));
            const std::uint64_t below = (1ull << shift) - 1;
            const std::uint64_t entry = std::uint64_t(to) << codeBits_ | codeIndex_[code];
            lanes = ((lanes & below) | (entry << shift) | ((lanes & ~below) << laneBits_)) & EntryRegion();
        } else {
            lanes |= laneMask_ << (goalShift_ - laneBits_);
        }
        if (goalShift_ < 64) lanes |= goalsAfter << goalShift_;
        key[0] = lanes;
    }

private:
    std::uint64_t EntryRegion() const { return goalShift_ == 64 ? ~0ull : (1ull << goalShift_) - 1; }
    std::uint64_t GoalsOfWide(const std::uint64_t* key) const;
    // The key's entries in the 16-bit form, and the count of them; Store writes a key from such a list.
    std::size_t Entries(const std::uint64_t* key, std::uint16_t* entries) const;
    void Store(const std::uint16_t* entries, std::size_t count, std::uint64_t goals, std::uint64_t* key) const;

    const CompactLevel* level_;
    std::size_t creatures_ = 0;
    std::size_t goalBytes_ = 0;
    std::size_t words_ = 0;
    // Keys of at most two words on a board of at most 64 platforms: the last decoded state's platforms as one
    // mask, whose bits below a platform count the entries before it, so that a step is a few shifts of the key.
    bool narrow_ = false;
    // The one-word form: lanes of laneBits_ (all ones: NONE), each platform index << codeBits_ | code index.
    bool packed_ = false;
    std::size_t laneBits_ = 0;
    std::size_t codeBits_ = 0;
    std::uint64_t laneMask_ = 0;
    std::size_t goalShift_ = 0;
    std::uint64_t goalMask_ = 0;
    std::uint8_t codeIndex_[32] = {};
    std::uint8_t occupantOf_[32] = {};
    std::uint64_t decodedPlatforms_ = 0;
    std::vector<int> decodedCells_;
    std::size_t decodedCount_ = 0;
    std::vector<std::uint32_t> changedStamp_;
    std::uint32_t stamp_ = 0;
};

inline std::uint64_t MixBits(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

// Every state met, each with the state it was first reached from and the swipe that led there. WIDTH is the key's
// length in words when it is known at compile time (the solver's common cases: whole-key compares and copies
// become a few instructions), 0 when it is only known at run time.
template <std::size_t WIDTH = 0> class StateStoreOf {
public:
    // Each table slot is one word: the state's index + 1 (0: free) in the high half and the top 32 bits of its
    // key's hash in the low half (a one-word key is itself the slot, see Add). The table stays a third of the size it had with whole keys in it, so that it
    // keeps to the cache far longer; a lookup reads the stored key only when the hash bits agree, and the table
    // grows without reading a single key, since a slot's home is the top bits of the hash it holds.
    explicit StateStoreOf(std::size_t words) : words_(WIDTH ? WIDTH : words)
    {
        table_ = ZeroedBlock((mask_ + 1) * 8);
    }

    std::size_t Size() const { return parents_.size(); }
    std::size_t Words() const { return WIDTH ? WIDTH : words_; }
    const std::uint64_t* Key(std::size_t index) const { return &keys_[index * Words()]; }
    std::uint32_t Parent(std::size_t index) const { return parents_[index]; }
    std::uint32_t Via(std::size_t index) const { return via_[index]; }
    // Bytes held per stored state now: its key, parent and swipe, and its share of the table.
    double BytesPerState() const
    {
        if (Size() == 0) return 0.0;
        return double(BytesHeld()) / double(Size());
    }
    // Bytes held at the height of the next growth: the table doubles beside the old one, or the lists move to
    // twice their room, whichever comes first, with room for one more state's successors.
    std::size_t NextPeakBytes() const
    {
        const std::size_t held = BytesHeld();
        const std::size_t table = table_.Bytes() * 2;
        const std::size_t lists = (keys_.capacity() * 8 + parents_.capacity() * 4 + via_.capacity() * 4) * 2;
        return held + std::max(table, lists);
    }
    // Whether the next growth would take the store past a memory budget.
    bool OverBudget(std::uint64_t maxBytes) const { return NextPeakBytes() >= maxBytes; }
    std::size_t BytesHeld() const
    {
        return keys_.capacity() * 8 + parents_.capacity() * 4 + via_.capacity() * 4 + table_.Bytes();
    }

    std::uint64_t Hash(const std::uint64_t* key) const
    {
        if constexpr (WIDTH == 1) {
            // One multiplication: a slot's home is the product's top bits, which every bit of the key reaches.
            const std::uint64_t k = key[0] ^ (key[0] >> 29);
            return k * 0xBF58476D1CE4E5B9ull;
        } else if constexpr (WIDTH == 2) {
            // One finaliser over both words folded together: half the multiplications of the general loop.
            return MixBits(key[0] ^ ((key[1] * 0x9E3779B97F4A7C15ull) >> 7 | (key[1] * 0x9E3779B97F4A7C15ull) << 57));
        } else {
            std::uint64_t h = 0x9E3779B97F4A7C15ull;
            for (std::size_t i = 0; i < Words(); ++i) h = MixBits(h ^ key[i]);
            return h;
        }
    }
    // The table outgrows every cache: asking for a slot early lets several lookups wait for memory at once.
    void Prefetch(std::uint64_t h) const { __builtin_prefetch(Table() + Home(std::uint32_t(h >> 32))); }

    // Adds the key (whose Hash is h) unless it is known; true when it was new. With one-word keys the table holds
    // the keys themselves (complemented, so that 0 marks a free slot), and a key met again costs no second lookup.
    bool Add(const std::uint64_t* key, std::uint64_t h, std::uint32_t parent, std::uint32_t via)
    {
        if constexpr (WIDTH == 1) {
            const std::uint64_t stored = ~key[0];
            if (stored == 0) {
                // All ones: a board without creatures and with 64 goals. Kept beside the table.
                if (allOnesKnown_) return false;
                allOnesKnown_ = true;
            } else {
                std::uint64_t* table = Table();
                std::size_t i = std::size_t(h >> (64 - bits_));
                for (;; i = (i + 1) & mask_) {
                    const std::uint64_t slot = table[i];
                    if (slot == 0) break;
                    if (slot == stored) return false;
                }
                table[i] = stored;
            }
            Append(key, parent, via);
            return true;
        } else {
            return Insert(key, h, parent, via).second;
        }
    }

    // The index of the key (whose Hash is h), added unless it is known; second is true when it was new.
    std::pair<std::size_t, bool> Insert(const std::uint64_t* key, std::uint64_t h, std::uint32_t parent, std::uint32_t via)
    {
        static_assert(WIDTH != 1, "one-word tables hold no indices: use Add");
        const std::uint32_t tag = std::uint32_t(h >> 32);
        std::uint64_t* table = Table();
        std::size_t i = Home(tag);
        for (;; i = (i + 1) & mask_) {
            const std::uint64_t slot = table[i];
            if (slot == 0) break;
            if (std::uint32_t(slot) == tag && Equal(key, Key(std::size_t(slot >> 32) - 1), Words()))
                return {std::size_t(slot >> 32) - 1, false};
        }
        const std::size_t index = parents_.size();
        table[i] = std::uint64_t(index + 1) << 32 | tag;
        Append(key, parent, via);
        return {index, true};
    }

private:
    void Append(const std::uint64_t* key, std::uint32_t parent, std::uint32_t via)
    {
        keys_.append(key, Words());
        parents_.push_back(parent);
        via_.push_back(via);
        if (parents_.size() * 2 > mask_ + 1) Grow();
    }
    static bool Equal(const std::uint64_t* a, const std::uint64_t* b, std::size_t w)
    {
        if constexpr (WIDTH == 1) return a[0] == b[0];
        else if constexpr (WIDTH == 2) return ((a[0] ^ b[0]) | (a[1] ^ b[1])) == 0;
        else return std::equal(a, a + w, b);
    }
    std::uint64_t* Table() const { return static_cast<std::uint64_t*>(table_.Data()); }
    std::size_t Home(std::uint32_t tag) const { return std::size_t(tag) >> (32 - bits_); }
    void Grow()
    {
        // The old slots in order land in the new table in order too (a home of p becomes 2p or 2p + 1), so the
        // new table is written front to back.
        ZeroedBlock bigger(table_.Bytes() * 2);
        auto* target = static_cast<std::uint64_t*>(bigger.Data());
        const std::size_t biggerMask = (mask_ + 1) * 2 - 1;
        const int biggerBits = bits_ + 1;
        const std::uint64_t* old = Table();
        for (std::size_t i = 0; i <= mask_; ++i) {
            const std::uint64_t slot = old[i];
            if (slot == 0) continue;
            std::size_t j;
            if constexpr (WIDTH == 1) {
                const std::uint64_t key = ~slot;
                j = std::size_t(Hash(&key) >> (64 - biggerBits));
            } else {
                j = std::size_t(std::uint32_t(slot)) >> (32 - biggerBits);
            }
            while (target[j] != 0) j = (j + 1) & biggerMask;
            target[j] = slot;
        }
        table_ = std::move(bigger);
        mask_ = biggerMask;
        bits_ = biggerBits;
    }

    std::size_t words_;
    bool allOnesKnown_ = false;
    int bits_ = 14;
    std::size_t mask_ = (std::size_t(1) << 14) - 1;
    BulkArray<std::uint64_t> keys_;
    BulkArray<std::uint32_t> parents_;
    BulkArray<std::uint32_t> via_;
    ZeroedBlock table_;
};

} // namespace Solver
