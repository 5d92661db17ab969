#include "tools/Solver.h"

#include "tools/Names.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Tools {

std::string SolutionText(const std::vector<SolverMove>& moves)
{
    std::string text;
    for (const auto& m : moves) {
        if (!text.empty()) text += ' ';
        text += std::to_string(m.x) + "," + std::to_string(m.z) + "," + DIRECTION_LETTERS[m.direction];
    }
    return text;
}

namespace {

// A state is the sorted list of its creatures, each (platform index << 5 | occupant code) in 16 bits, padded with
// NONE to the level's creature count, followed by the bits of the unreached goals, zero-padded to whole words.
constexpr std::uint16_t NONE = 0xFFFF;
static_assert(std::endian::native == std::endian::little, "the goal bits are stored as the low bytes of a word");

inline std::uint64_t Mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

class StateStore {
public:
    // Each table slot holds a whole key and its state's index + 1 (0: free), so that a lookup touches one place.
    explicit StateStore(std::size_t words) : words_(words), slotWords_(words + 1) { table_.assign((1u << 14) * slotWords_, 0); }

    std::size_t Size() const { return parents_.size(); }
    const std::uint64_t* Key(std::size_t index) const { return &keys_[index * words_]; }
    std::uint32_t Parent(std::size_t index) const { return parents_[index]; }
    std::uint32_t Via(std::size_t index) const { return via_[index]; }

    std::uint64_t Hash(const std::uint64_t* key) const
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::size_t i = 0; i < words_; ++i) h = Mix(h ^ key[i]);
        return h;
    }
    // The table outgrows every cache: asking for a slot early lets several lookups wait for memory at once.
    void Prefetch(std::uint64_t h) const
    {
        __builtin_prefetch(&table_[(h & (Capacity() - 1)) * slotWords_]);
    }

    // Adds the key (whose Hash is h) unless it is known; true when it was new.
    bool Insert(const std::uint64_t* key, std::uint64_t h, std::uint32_t parent, std::uint32_t via)
    {
        std::uint64_t* slot = Find(table_, key, h);
        if (slot[words_] != 0) return false;
        const std::size_t index = parents_.size();
        std::copy(key, key + words_, slot);
        slot[words_] = index + 1;
        keys_.insert(keys_.end(), key, key + words_);
        parents_.push_back(parent);
        via_.push_back(via);
        if ((index + 1) * 2 > Capacity()) Grow();
        return true;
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

} // namespace

SolveResult Solve(const CompactLevel& level, const SolveOptions& options)
{
    SolveResult result;
    const auto& initial = level.InitialOccupants();
    std::size_t creatures = 0;
    for (auto code : initial) creatures += code != Occupant::EMPTY;
    // The goal bits follow the entries directly, in as few bytes as the level's goals need.
    const std::size_t goalBytes = std::size_t(level.GoalCount() + 7) / 8;
    const std::size_t words = (creatures * 2 + goalBytes + 7) / 8;
    StateStore store(words);

    std::vector<std::uint64_t> key(words, 0);
    auto writeGoals = [&](std::vector<std::uint64_t>& k, std::uint64_t goals) {
        std::memcpy(reinterpret_cast<unsigned char*>(k.data()) + creatures * 2, &goals, goalBytes);
    };
    auto readGoals = [&](const std::vector<std::uint64_t>& k) {
        std::uint64_t goals = 0;
        std::memcpy(&goals, reinterpret_cast<const unsigned char*>(k.data()) + creatures * 2, goalBytes);
        return goals;
    };
    auto entries = [&](std::vector<std::uint64_t>& k) { return reinterpret_cast<std::uint16_t*>(k.data()); };
    auto encode = [&](const std::vector<std::uint16_t>& list, std::uint64_t goals) {
        std::fill(key.begin(), key.end(), 0);
        std::uint16_t* e = entries(key);
        for (std::size_t i = 0; i < creatures; ++i) e[i] = i < list.size() ? list[i] : NONE;
        writeGoals(key, goals);
    };

    std::vector<std::uint16_t> list;
    for (int cell = 0; cell < level.CellCount(); ++cell)
        if (initial[std::size_t(cell)] != Occupant::EMPTY)
            list.push_back(std::uint16_t(level.PlatformIndex(cell) << 5 | initial[std::size_t(cell)]));
    encode(list, level.InitialGoals());
    store.Insert(key.data(), store.Hash(key.data()), 0, 0);

    std::vector<std::uint8_t> occ(std::size_t(level.CellCount()), Occupant::EMPTY);
    std::vector<int> characters;
    std::vector<std::uint64_t> parentKey(words, 0);
    std::vector<std::uint32_t> changedStamp(std::size_t(level.CellCount()), 0);
    // One state's successors, inserted together after their slots have been prefetched.
    std::vector<std::uint64_t> batchKeys, batchHashes;
    std::vector<std::uint32_t> batchVia;
    auto flush = [&](std::size_t parent) {
        for (std::size_t i = 0; i < batchHashes.size(); ++i) store.Prefetch(batchHashes[i]);
        for (std::size_t i = 0; i < batchHashes.size(); ++i)
            store.Insert(&batchKeys[i * words], batchHashes[i], std::uint32_t(parent), batchVia[i]);
        batchKeys.clear();
        batchHashes.clear();
        batchVia.clear();
    };
    std::uint32_t stamp = 0;
    SwipeOutcome out;
    const auto& platformCells = level.PlatformCells();

    auto finish = [&](std::size_t index, int cell, int direction) {
        std::vector<SolverMove> moves{{level.X(cell), level.Z(cell), direction}};
        for (std::size_t i = index; i != 0; i = store.Parent(i)) {
            const std::uint32_t via = store.Via(i);
            const int c = int(via >> 2);
            moves.push_back({level.X(c), level.Z(c), int(via & 3)});
        }
        std::reverse(moves.begin(), moves.end());
        result.solvable = true;
        result.moves = std::move(moves);
        result.states = store.Size();
        return result;
    };

    if (level.InitialGoals() == 0 && level.GoalCount() == 0) {
        // Nothing to reach: the first move that the driver accepts completes the level.
        for (int cell = 0; cell < level.CellCount(); ++cell)
            if (Occupant::IsCharacter(initial[std::size_t(cell)]))
                for (int d = 0; d < DIRECTION_COUNT; ++d)
                    if (level.Neighbor(cell, d) >= 0) return finish(0, cell, d);
        result.states = store.Size();
        return result;
    }

    std::size_t layerStart = 0, layerEnd = 1;
    for (int depth = 0; depth < options.maxMoves && layerStart < layerEnd; ++depth) {
        for (std::size_t index = layerStart; index < layerEnd; ++index) {
            // A copy: inserting successors may move the stored keys.
            std::copy(store.Key(index), store.Key(index) + words, parentKey.begin());
            const std::uint16_t* parentEntries = reinterpret_cast<const std::uint16_t*>(parentKey.data());
            const std::uint64_t goals = readGoals(parentKey);
            characters.clear();
            std::size_t count = 0;
            for (; count < creatures && parentEntries[count] != NONE; ++count) {
                const std::uint16_t e = parentEntries[count];
                const int cell = platformCells[e >> 5];
                occ[std::size_t(cell)] = std::uint8_t(e & 31);
                if (Occupant::IsCharacter(std::uint8_t(e & 31))) characters.push_back(cell);
            }
            const int characterCount = int(characters.size());
            for (int cell : characters) {
                for (int d = 0; d < DIRECTION_COUNT; ++d) {
                    if (level.Neighbor(cell, d) < 0) continue;
                    level.Swipe(occ.data(), goals, cell, d, out);
                    if (out.goalsAfter == 0) {
                        flush(index);
                        return finish(index, cell, d);
                    }
                    if (out.fatalFall || characterCount + out.charactersDelta == 0) continue;
                    if (!out.counts) continue; // it changed nothing
                    // The successor: the parent's creatures with the written cells replaced, sorted again.
                    ++stamp;
                    for (const auto& ch : out.changes) changedStamp[std::size_t(ch.cell)] = stamp;
                    std::uint16_t* e = reinterpret_cast<std::uint16_t*>(key.data());
                    std::size_t n = 0;
                    for (std::size_t i = 0; i < count; ++i)
                        if (changedStamp[std::size_t(platformCells[parentEntries[i] >> 5])] != stamp) e[n++] = parentEntries[i];
                    for (const auto& ch : out.changes)
                        if (ch.after != Occupant::EMPTY)
                            e[n++] = std::uint16_t(level.PlatformIndex(ch.cell) << 5 | ch.after);
                    for (std::size_t i = 1; i < n; ++i)
                        for (std::size_t j = i; j > 0 && e[j - 1] > e[j]; --j) std::swap(e[j - 1], e[j]);
                    for (std::size_t i = n; i < creatures; ++i) e[i] = NONE;
                    writeGoals(key, out.goalsAfter);
                    batchKeys.insert(batchKeys.end(), key.begin(), key.end());
                    batchHashes.push_back(store.Hash(key.data()));
                    batchVia.push_back(std::uint32_t(cell << 2 | d));
                }
            }
            flush(index);
            for (std::size_t i = 0; i < count; ++i) occ[std::size_t(platformCells[parentEntries[i] >> 5])] = Occupant::EMPTY;
            if (store.Size() >= options.maxStates) {
                result.exhausted = true;
                result.states = store.Size();
                return result;
            }
        }
        layerStart = layerEnd;
        layerEnd = store.Size();
    }
    result.states = store.Size();
    return result;
}

} // namespace Tools
