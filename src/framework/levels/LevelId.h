#pragma once
#include "engine/JsonFwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quillon::Levels::Core {

// Names a level by its pack and its number within the pack, both counted from 1.
class LevelId {
public:
    std::int32_t packNo = 1;
    std::int32_t levelNo = 1;

    LevelId() = default;
    LevelId(std::int32_t pack, std::int32_t level) : packNo(pack), levelNo(level) {}

    static LevelId Of(std::int32_t pack, std::int32_t level) { return {pack, level}; }
    static LevelId FirstLevel() { return {1, 1}; }

    // Neither crosses a pack boundary nor checks that the level exists.
    LevelId Next() const { return {packNo, levelNo + 1}; }
    LevelId Previous() const { return {packNo, levelNo - 1}; }

    int AnalyticsIndex() const { return packNo == 1 ? levelNo : packNo * 1000 + levelNo; }
    std::string DebugOutput() const { return std::to_string(packNo) + "-" + std::to_string(levelNo); }
    bool Equals(const LevelId& other) const { return packNo == other.packNo && levelNo == other.levelNo; }
    // The general equality against any object: false for none, else both numbers equal.
    bool Equals(const LevelId* other) const { return other != nullptr && (other == this || Equals(*other)); }
    std::int32_t GetHashCode() const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(packNo) * 397u ^ static_cast<std::uint32_t>(levelNo));
    }
    LevelId Copy() const { return *this; }

    friend bool operator==(const LevelId& a, const LevelId& b) { return a.Equals(b); }
};

MEADOW_JSON_RECORD_DECLARED(LevelId)

// How a level is shown in level selection.
enum class LevelState : std::int32_t { COMPLETED = 0, UNLOCKED = 1, UNLOCKABLE = 2, LOCKED = 3 };

} // namespace Quillon::Levels::Core

template <> struct std::hash<Quillon::Levels::Core::LevelId> {
    std::size_t operator()(const Quillon::Levels::Core::LevelId& id) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
