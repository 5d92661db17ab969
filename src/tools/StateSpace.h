#pragma once
#include "tools/CompactBoard.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Tools {

// A board state as a key of whole words: the sorted list of its creatures, each (platform index << 5 | occupant
// code) in 16 bits, padded with NONE to the level's creature count, followed by the bits of the unreached goals,
// zero-padded to whole words. Both the solver and the explorer of the stats walk states in this form.
class StateCodec {
public:
    static constexpr std::uint16_t NONE = 0xFFFF;
    static_assert(std::endian::native == std::endian::little, "the goal bits are stored as the low bytes of a word");

    explicit StateCodec(const CompactLevel& level);

    std::size_t Words() const { return words_; }
    const CompactLevel& Level() const { return *level_; }

    // The key of the level's start.
    void Initial(std::uint64_t* key) const;
    std::uint64_t Goals(const std::uint64_t* key) const
    {
        std::uint64_t goals = 0;
        std::memcpy(&goals, reinterpret_cast<const unsigned char*>(key) + creatures_ * 2, goalBytes_);
        return goals;
    }
    // Writes the key's creatures into `occ` (which must be all EMPTY) and lists the cells holding characters;
    // returns the number of creatures. Clear takes them off again.
    std::size_t Decode(const std::uint64_t* key, std::uint8_t* occ, std::vector<int>& characters) const;
    void Clear(const std::uint64_t* key, std::uint8_t* occ) const;
    // The key after a swipe from the state `parent` (decoded with Decode) whose outcome is `out`.
    void Successor(const std::uint64_t* parent, std::size_t count, const SwipeOutcome& out, std::uint64_t* key);

private:
    const CompactLevel* level_;
    std::size_t creatures_ = 0;
    std::size_t goalBytes_ = 0;
    std::size_t words_ = 0;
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

// Every state met, each with the state it was first reached from and the swipe that led there.
class StateStore {
public:
    // Each table slot holds a whole key and its state's index + 1 (0: free), so that a lookup touches one place.
    explicit StateStore(std::size_t words) : words_(words), slotWords_(words + 1) { table_.assign((1u << 14) * slotWords_, 0); }

    std::size_t Size() const { return parents_.size(); }
    const std::uint64_t* Key(std::size_t index) const { return &keys_[index * words_]; }
    std::uint32_t Parent(std::size_t index) const { return parents_[index]; }
    std::uint32_t Via(std::size_t index) const { return via_[index]; }
    // What the store holds on the heap: a level with many creatures has long keys, so a state limit alone does
    // not bound the memory a search takes.
    std::size_t Bytes() const
    {
        return (keys_.capacity() + table_.capacity()) * sizeof(std::uint64_t) +
               (parents_.capacity() + via_.capacity()) * sizeof(std::uint32_t);
    }
    // Growing the table or a list holds the old and the new one for a moment, so the search stops at half its budget.
    bool OverBudget(std::uint64_t maxBytes) const { return 2 * std::uint64_t(Bytes()) >= maxBytes; }

    std::uint64_t Hash(const std::uint64_t* key) const
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::size_t i = 0; i < words_; ++i) h = MixBits(h ^ key[i]);
        return h;
    }
    // The table outgrows every cache: asking for a slot early lets several lookups wait for memory at once.
    void Prefetch(std::uint64_t h) const { __builtin_prefetch(&table_[(h & (Capacity() - 1)) * slotWords_]); }

    // The index of the key (whose Hash is h), added unless it is known; second is true when it was new.
    std::pair<std::size_t, bool> Insert(const std::uint64_t* key, std::uint64_t h, std::uint32_t parent, std::uint32_t via)
    {
        std::uint64_t* slot = Find(table_, key, h);
        if (slot[words_] != 0) return {std::size_t(slot[words_] - 1), false};
        const std::size_t index = parents_.size();
        std::copy(key, key + words_, slot);
        slot[words_] = index + 1;
        keys_.insert(keys_.end(), key, key + words_);
        parents_.push_back(parent);
        via_.push_back(via);
        if ((index + 1) * 2 > Capacity()) Grow();
        return {index, true};
    }

private:
    std::size_t Capacity() const { return table_.size() / slotWords_; }

    // The slot holding the key, or the free slot where it belongs.
    std::uint64_t* Find(std::vector<std::uint64_t>& table, const std::uint64_t* key, std::uint64_t h) const
    {
        const std::size_t mask = table.size() / slotWords_ - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            std::uint64_t* slot = &table[i * slotWords_];
            if (slot[words_] == 0) return slot;
            if (std::equal(key, key + words_, slot)) return slot;
        }
    }
    void Grow()
    {
        std::vector<std::uint64_t> bigger(table_.size() * 2, 0);
        for (std::size_t i = 0; i < Capacity(); ++i) {
            const std::uint64_t* slot = &table_[i * slotWords_];
            if (slot[words_] == 0) continue;
            std::uint64_t* target = Find(bigger, slot, Hash(slot));
            std::copy(slot, slot + slotWords_, target);
        }
        table_.swap(bigger);
    }

    std::size_t words_;
    std::size_t slotWords_;
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> parents_;
    std::vector<std::uint32_t> via_;
    std::vector<std::uint64_t> table_;
};

} // namespace Tools
