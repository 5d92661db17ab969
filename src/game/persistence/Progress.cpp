#include "game/persistence/Progress.h"

#include "engine/Error.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "game/coins/CoinArithmetic.h"
#include "game/persistence/ProgressRecord.h"

#include <algorithm>
#include <limits>

namespace Game::Persistence {

Progress::Progress(const ProgressSettings& settings)
    : earningsPerLevel(settings.earningsPerLevel), earningsLastLevel(settings.earningsLastLevel),
      videoHints(settings.videoHints), levelPacks(settings.levelPacks), key(settings.key)
{
}

Progress::~Progress() { Quit(); }

std::filesystem::path Progress::CreateFilePath(const std::string& fileName)
{
    return Engine::FileSystem::DataFolder() / fileName;
}

// The video hint status depends on the configured capacity, so a plain ProgressFile is not enough
// for a new player.
ProgressFile Progress::DefaultFile(int videoHintCapacity)
{
    ProgressFile defaults;
    defaults.videoHints = Quillon::Items::RegeneratingItemStatus(videoHintCapacity, 0);
    return defaults;
}

void Progress::Awake()
{
    std::vector<std::string> repairs;
    io = std::make_unique<Quillon::Progress::ProgressFileIo<ProgressFile>>(
        CreateFilePath(MAIN_FILE_NAME), CreateFilePath(BACKUP_FILE_NAME), key,
        RecordParser(ProgressRules{levelPacks, videoHints.capacity}, &repairs));
    // Nothing is written here: a new player's first file comes with the first change.
    file = io->ReadFileSynchronously().value_or(DefaultFile());
    keptAside = io->SetAsideFiles();
    // The next save writes the repaired record over the file: what the repair dropped (an entry of a pack that is
    // gone) stays in a copy.
    if (!repairs.empty())
        for (const char* name : {MAIN_FILE_NAME, BACKUP_FILE_NAME}) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(CreateFilePath(name), ec)) continue;
            const auto copy = Quillon::Progress::FileEnvelope::SetAside(CreateFilePath(name), "repaired", true);
            if (copy.empty()) continue;
            keptAside.push_back(copy);
            Engine::Log::Write(Engine::Log::Level::WARNING, Engine::Log::PROGRESS,
                               std::string(name) + " as it was before the repair is kept as " + copy.filename().string());
        }
    videoHints.AddStatus(file.videoHints);
}

Quillon::Progress::ProgressFileIo<ProgressFile>::Parser Progress::RecordParser(ProgressRules rules,
                                                                               std::vector<std::string>* repairs)
{
    return [rules = std::move(rules), repairs](const std::string& text) {
        ProgressRecordRead read = ReadProgressRecord(text, rules);
        for (const std::string& repair : read.repairs) {
            Engine::Log::Write(Engine::Log::Level::WARNING, Engine::Log::PROGRESS, "record repaired: " + repair);
            if (repairs) repairs->push_back(repair);
        }
        return read.file;
    };
}

// False before Awake, when there is no file access yet.
bool Progress::IsSavingFailing() const { return io && io->IsFailing(); }

void Progress::Quit()
{
    // Awake may never have run, and the destructor calls this again after an explicit Quit.
    if (io) io->Quit();
}

void Progress::SaveFile()
{
    if (!io) throw Engine::ProgrammingError("Progress saved before it was created");
    io->WriteFileAsynchronously(file);
}

const LevelPack& Progress::GetLevelPack(int packNo) const
{
    for (const LevelPack& pack : levelPacks)
        if (pack.number == packNo) return pack;
    Engine::Fail("No level pack with number: ", packNo);
}

// Returns the highest completed level number, or 0 for a pack without an entry.
int Progress::GetCompletedLevelsForPack(int packNo) const
{
    for (const LevelId& entry : file.completedLevels)
        if (entry.packNo == packNo) return entry.levelNo;
    return 0;
}

int Progress::CountCompletedLevels() const
{
    // Summed wide: the record is checked when read, but a sum of many packs must not wrap either.
    std::int64_t total = 0;
    // Goes through the configured packs, so stored entries for other pack numbers do not count.
    for (const LevelPack& pack : levelPacks) total += GetCompletedLevelsForPack(pack.number);
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

// New means unlocked with no level completed yet. Pack 1 is never reported.
bool Progress::IsNewPack(const LevelPack& levelPack) const
{
    return levelPack.number >= 2 && IsLevelPackUnlocked(levelPack) && GetCompletedLevelsForPack(levelPack.number) == 0;
}

bool Progress::AnyNewPacksOtherThanTheCurrentPack() const
{
    for (const LevelPack& pack : levelPacks)
        if (pack.number != file.currentLevel.packNo && IsNewPack(pack)) return true;
    return false;
}

// With a threshold of 20, the completion that takes the total from 19 to 20 reports true, and the
// next one at 21 does not. Replaying a level at 20 leaves the total alone, which is why
// firstCompletion is checked too. This relies on each completion raising the total by one.
bool Progress::WasLevelPackJustUnlocked() const
{
    if (!firstCompletion) return false;
    int total = CountCompletedLevels();
    for (const LevelPack& pack : levelPacks)
        if (pack.starsToUnlock == total) return true;
    return false;
}

// Call only after WasLevelPackJustUnlocked returned true; a total that matches no pack ends in
// Fail. If packs share a threshold, the first configured one is returned.
const LevelPack& Progress::GetLevelPackThatWasJustUnlocked() const
{
    int total = CountCompletedLevels();
    for (const LevelPack& pack : levelPacks)
        if (pack.starsToUnlock == total) return pack;
    Engine::Fail("No level pack unlocks at: ", total);
}

bool Progress::LevelExists(const LevelId& levelId) const
{
    return levelId.levelNo > 0 && levelId.levelNo <= GetLevelCountForPack(levelId.packNo);
}

// Level 5 needs level 4 completed in the same pack. Neither the level's existence nor the pack's
// threshold is checked here; IsLevelUnlocked adds both.
bool Progress::IsValidLevelNoUnlocked(const LevelId& levelId) const
{
    return levelId.levelNo == 1 || GetCompletedLevelsForPack(levelId.packNo) >= levelId.Previous().levelNo;
}

bool Progress::IsLevelUnlocked(const LevelId& levelId) const
{
    return LevelExists(levelId) && CountCompletedLevels() >= GetLevelPack(levelId.packNo).starsToUnlock &&
           IsValidLevelNoUnlocked(levelId);
}

int Progress::GetEarningsForLevel(const LevelId& levelId) const
{
    return levelId.levelNo == GetLevelCountForPack(levelId.packNo) ? earningsLastLevel : earningsPerLevel;
}

void Progress::UpdateCurrentLevel(const LevelId& currentLevelId)
{
    file.currentLevel = currentLevelId;
    SaveFile();
}

// A level is paid for only when it raises the pack's entry: with 4 stored, completing 5 stores 5
// and earns coins, while replaying 3 earns nothing. The current level moves on in both cases.
void Progress::LevelCompleted(const LevelId& levelId, bool updateCurrentLevel, bool earnCoins)
{
    // The last level of a pack has no successor there, so the current level stays.
    if (updateCurrentLevel && !IsLastLevelInPack(levelId)) file.currentLevel = levelId.Next();
    auto& entries = file.completedLevels;
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const LevelId& e) { return e.packNo == levelId.packNo; });
    if (entry == entries.end()) {
        entries.push_back(levelId);
    } else if (entry->levelNo >= levelId.levelNo) {
        firstCompletion = false;
        // Still saved, because the current level may have changed above.
        SaveFile();
        return;
    } else {
        *entry = levelId;
    }
    if (earnCoins) file.coins = Coins::SaturatingBalance(file.coins, GetEarningsForLevel(levelId));
    firstCompletion = true;
    SaveFile();
}

void Progress::AddCoins(int amount)
{
    file.coins = Coins::SaturatingBalance(file.coins, amount);
    SaveFile();
}

void Progress::SubtractCoins(int amount)
{
    // Checked before anything changes. Spending the exact balance is allowed and leaves 0; a
    // negative amount would add coins.
    if (amount > file.coins || amount < 0) throw Engine::ProgrammingError("Insufficient");
    file.coins -= amount;
    SaveFile();
}

void Progress::SetGameRated()
{
    file.ratedGame = true;
    SaveFile();
}

void Progress::SetVisitedSocialMediaPage()
{
    file.visitedFacebookPage = true;
    SaveFile();
}

} // namespace Game::Persistence
