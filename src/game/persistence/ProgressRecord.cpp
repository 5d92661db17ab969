/*
 * Turns the text of a progress record into a ProgressFile that fits the rules, and gathers one
 * message for each correction. ReadProgressRecord starts from defaults and lets MemberReader
 * settle the JSON type and range of each member. It then hands the result to RepairProgressRecord,
 * which checks it against the pack table and the clock and can also be used alone on a record in
 * memory. Completed levels are put in order before the current level, because a replacement for
 * the latter is worked out from them.
 */
#include "game/persistence/ProgressRecord.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "framework/items/Times.h"

#include <algorithm>
#include <limits>

namespace Game::Persistence {

using Engine::Json;
using Quillon::Levels::Core::LevelId;

namespace {

// The int32 bounds are held in 64 bits so that a value is compared before it is narrowed: a
// levelNo of 3000000000 becomes 2147483647 instead of wrapping to a negative number.
constexpr std::int64_t INT32_MAX_64 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t INT32_MIN_64 = std::numeric_limits<std::int32_t>::min();

// Reads members strictly: integers must be JSON integers (2.5, true or "3" are not), booleans JSON booleans.
class MemberReader {
public:
    // Keeps a reference to the caller's list, which must outlive the reader.
    explicit MemberReader(std::vector<std::string>& repairs) : repairs_(repairs) {}

    // An integer member clamped to [low, high]; the default when it is absent or not an integer.
    std::int64_t Integer(const Json& object, const char* name, const std::string& where, std::int64_t low,
                         std::int64_t high, std::int64_t fallback)
    {
        auto it = object.find(name);
        if (it == object.end()) {
            Repair(where, "is missing; set to " + std::to_string(fallback));
            return fallback;
        }
        if (!it->is_number_integer()) {
            Repair(where, "is not an integer; set to " + std::to_string(fallback));
            return fallback;
        }
        std::int64_t value = 0;
        // The JSON library stores a parsed integer without a minus sign as unsigned. One above the
        // int64 maximum would turn negative in a plain cast and be clamped to the wrong end, so it
        // is held at that maximum first: 9223372036854775808 read as coins ends as 2147483647, not
        // 0.
        if (it->is_number_unsigned()) {
            const auto u = it->get<std::uint64_t>();
            value = u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                        ? std::numeric_limits<std::int64_t>::max()
                        : static_cast<std::int64_t>(u);
        } else {
            value = it->get<std::int64_t>();
        }
        // std::clamp needs low <= high, which callers must ensure.
        const std::int64_t clamped = std::clamp(value, low, high);
        if (clamped != value)
            Repair(where, std::to_string(value) + " is out of range " + std::to_string(low) + ".." +
                              std::to_string(high) + "; set to " + std::to_string(clamped));
        return clamped;
    }

    bool Boolean(const Json& object, const char* name, const std::string& where)
    {
        auto it = object.find(name);
        if (it == object.end()) return false; // an older record without it
        if (!it->is_boolean()) {
            Repair(where, "is not a boolean; set to false");
            return false;
        }
        return it->get<bool>();
    }

    void Repair(const std::string& where, const std::string& what) { repairs_.push_back("\"" + where + "\" " + what); }

private:
    std::vector<std::string>& repairs_;
};

// The pointer leads into rules.levelPacks and holds only while that table is unchanged; nullptr
// means there is no such pack.
const LevelPack* FindPack(const ProgressRules& rules, std::int32_t packNo)
{
    for (const LevelPack& pack : rules.levelPacks)
        if (pack.number == packNo) return &pack;
    return nullptr;
}

// The 0 for a pack without an entry makes level 1 the next one to play. The first matching entry
// decides, so the list should already be down to one entry per pack.
std::int32_t CompletedIn(const ProgressFile& file, std::int32_t packNo)
{
    for (const LevelId& entry : file.completedLevels)
        if (entry.packNo == packNo) return entry.levelNo;
    return 0;
}

// Levels count from 1 up to and including levelCount, so the placeholder LevelId(0, 0) fails here
// whatever the table holds.
bool Exists(const ProgressRules& rules, const LevelId& id)
{
    const LevelPack* pack = FindPack(rules, id.packNo);
    return pack && id.levelNo >= 1 && id.levelNo <= pack->levelCount;
}

// The first level, in pack order, that is not completed yet; the last level of the last pack when all are.
LevelId FirstLevelNotCompleted(const ProgressFile& file, const ProgressRules& rules)
{
    // An entry counts every level below it as completed too. With packs of 20 and 15 levels and
    // entries 20 and 7, the first pack is passed over and level 8 of the second is returned.
    for (const LevelPack& pack : rules.levelPacks)
        if (CompletedIn(file, pack.number) < pack.levelCount) return LevelId(pack.number, CompletedIn(file, pack.number) + 1);
    // Must come before back(), which is undefined on an empty vector.
    if (rules.levelPacks.empty()) return LevelId::FirstLevel();
    return LevelId(rules.levelPacks.back().number, rules.levelPacks.back().levelCount);
}

} // namespace

// Changes the file in place; an empty result means that nothing was altered.
std::vector<std::string> RepairProgressRecord(ProgressFile& file, const ProgressRules& rules)
{
    std::vector<std::string> repairs;
    MemberReader r(repairs);
    if (file.coins < 0) {
        r.Repair("coins", std::to_string(file.coins) + " is negative; set to 0");
        file.coins = 0;
    }
    // One entry per pack that exists, with a level number within the pack.
    std::vector<LevelId> kept;
    // Builds a new list instead of erasing from the old one, so the index in a message stays that
    // of the list passed in.
    for (std::size_t i = 0; i < file.completedLevels.size(); ++i) {
        LevelId entry = file.completedLevels[i];
        const std::string where = "completedLevels[" + std::to_string(i) + "]";
        const LevelPack* pack = FindPack(rules, entry.packNo);
        if (!pack) {
            r.Repair(where, "names pack " + std::to_string(entry.packNo) + ", which does not exist; dropped");
            continue;
        }
        if (entry.levelNo < 1) {
            r.Repair(where, "level " + std::to_string(entry.levelNo) + " does not exist; dropped");
            continue;
        }
        // A level too high still shows progress in the pack, so it is lowered, not dropped: 25 in
        // a pack of 20 becomes 20. This happens before the merge below, which then compares only
        // valid levels.
        if (entry.levelNo > pack->levelCount) {
            r.Repair(where, "level " + std::to_string(entry.levelNo) + " is beyond the pack's " +
                                std::to_string(pack->levelCount) + "; set to " + std::to_string(pack->levelCount));
            entry.levelNo = pack->levelCount;
        }
        // A repeat is merged into the entry already kept, which holds its place in the order:
        // levels 7 and then 12 of one pack leave a single entry with 12 where 7 stood.
        auto same = std::find_if(kept.begin(), kept.end(), [&](const LevelId& k) { return k.packNo == entry.packNo; });
        if (same != kept.end()) {
            r.Repair(where, "repeats pack " + std::to_string(entry.packNo) + "; the higher level is kept");
            same->levelNo = std::max(same->levelNo, entry.levelNo);
            continue;
        }
        kept.push_back(entry);
    }
    file.completedLevels = std::move(kept);
    // The cleaned list must be stored in the file by now, since FirstLevelNotCompleted reads it
    // from there.
    if (!Exists(rules, file.currentLevel)) {
        const LevelId replacement = FirstLevelNotCompleted(file, rules);
        r.Repair("currentLevel", file.currentLevel.DebugOutput() + " does not exist; set to " + replacement.DebugOutput());
        file.currentLevel = replacement;
    }
    auto& hints = file.videoHints;
    // A negative capacity counts as 0, which keeps the bounds of the clamp below in order.
    const std::int32_t capacity = std::max<std::int32_t>(rules.videoHintCapacity, 0);
    if (hints.remaining < 0 || hints.remaining > capacity) {
        const std::int32_t clamped = std::clamp(hints.remaining, 0, capacity);
        r.Repair("videoHints.remaining", std::to_string(hints.remaining) + " is out of range 0.." +
                                             std::to_string(capacity) + "; set to " + std::to_string(clamped));
        hints.remaining = clamped;
    }
    if (hints.depletionTime < 0) {
        r.Repair("videoHints.depletionTime", "is negative; set to 0");
        hints.depletionTime = 0;
    }
    // A time to come means the clock was set back since: the refill would be that far off as well.
    if (const std::int64_t now = Quillon::Data::Time::Times::Now(); hints.depletionTime > now) {
        r.Repair("videoHints.depletionTime", "lies in the future; set to now");
        hints.depletionTime = now;
    }
    return repairs;
}

ProgressRecordRead ReadProgressRecord(const std::string& text, const ProgressRules& rules)
{
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception&) {
        // The parser's own exception stops here, so callers have one error type to handle for any
        // unusable text.
        throw Engine::DataError("the record is not valid JSON");
    }
    if (!json.is_object()) throw Engine::DataError("the record is not a JSON object");

    ProgressRecordRead read;
    // The reader writes straight into the list that is returned, so its messages come before those
    // of RepairProgressRecord.
    MemberReader r(read.repairs);
    ProgressFile& file = read.file;
    file = ProgressFile();

    // Accepts any int32 here and leaves the check for existence to RepairProgressRecord. A missing
    // field becomes 0, so an object with only packNo 1 is read as level 0 of pack 1, which is
    // later dropped or replaced.
    auto levelIdAt = [&](const Json& value, const std::string& where) -> std::optional<LevelId> {
        if (!value.is_object()) {
            r.Repair(where, "is not an object");
            return std::nullopt;
        }
        return LevelId(static_cast<std::int32_t>(r.Integer(value, "packNo", where + ".packNo", INT32_MIN_64, INT32_MAX_64, 0)),
                       static_cast<std::int32_t>(r.Integer(value, "levelNo", where + ".levelNo", INT32_MIN_64, INT32_MAX_64, 0)));
    };

    if (auto it = json.find("currentLevel"); it != json.end()) {
        if (auto id = levelIdAt(*it, "currentLevel")) file.currentLevel = *id;
        else file.currentLevel = LevelId(0, 0); // replaced below by the first level not completed
    }
    if (auto it = json.find("completedLevels"); it != json.end()) {
        if (!it->is_array()) {
            r.Repair("completedLevels", "is not an array; no level counts as completed");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i)
                if (auto id = levelIdAt((*it)[i], "completedLevels[" + std::to_string(i) + "]"))
                    file.completedLevels.push_back(*id);
        }
    }
    // The test keeps an absent member silent; Integer would report it as missing.
    if (json.contains("coins")) file.coins = static_cast<std::int32_t>(r.Integer(json, "coins", "coins", 0, INT32_MAX_64, 0));

    const std::int32_t capacity = std::max<std::int32_t>(rules.videoHintCapacity, 0);
    // Set before the member is looked at, so this status stands when videoHints is absent or not
    // an object.
    file.videoHints = Quillon::Items::RegeneratingItemStatus(capacity, 0);
    if (auto it = json.find("videoHints"); it != json.end()) {
        if (!it->is_object()) {
            r.Repair("videoHints", "is not an object; all charges given back");
        } else {
            // A value of the wrong type gives the full capacity, while a number is only clamped:
            // with capacity 3, "2" gives 3, 5 gives 3 and -1 gives 0.
            file.videoHints.remaining =
                static_cast<std::int32_t>(r.Integer(*it, "remaining", "videoHints.remaining", 0, capacity, capacity));
            // Only negative times are corrected at this point; RepairProgressRecord compares the
            // time with the clock.
            file.videoHints.depletionTime = r.Integer(*it, "depletionTime", "videoHints.depletionTime", 0,
                                                      std::numeric_limits<std::int64_t>::max(), 0);
        }
    }
    file.ratedGame = r.Boolean(json, "ratedGame", "ratedGame");
    file.visitedFacebookPage = r.Boolean(json, "visitedFacebookPage", "visitedFacebookPage");

    // Coins and hint charges are already in range, so this pass does not report them a second
    // time.
    for (auto& repair : RepairProgressRecord(file, rules)) read.repairs.push_back(std::move(repair));
    return read;
}

} // namespace Game::Persistence
