#pragma once
#include "framework/items/RegeneratingItem.h"
#include "framework/levels/LevelId.h"
#include "framework/progress/AbstractProgress.h"
#include "framework/progress/ProgressFileIo.h"
#include "game/persistence/LevelPack.h"
#include "game/persistence/ProgressFile.h"
#include "game/persistence/ProgressRecord.h"
#include "game/persistence/ProgressSettings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Game::Persistence {

// The one owner of the player's saved progress: unlocking and completion questions, the rules for completing
// and skipping levels and for coins, and a save after every change.
class Progress : public Quillon::Progress::AbstractProgress {
public:
    using LevelId = Quillon::Levels::Core::LevelId;

    static constexpr const char* MAIN_FILE_NAME = "p-1.dat";
    static constexpr const char* BACKUP_FILE_NAME = "b-1.dat";

    explicit Progress(const ProgressSettings& settings);
    ~Progress() override;

    int earningsPerLevel;
    int earningsLastLevel;
    Quillon::Items::RegeneratingItem videoHints;
    std::vector<LevelPack> levelPacks;

    static std::filesystem::path CreateFilePath(const std::string& fileName);
    ProgressFile DefaultFile() const { return DefaultFile(videoHints.capacity); }
    static ProgressFile DefaultFile(int videoHintCapacity);

    // Writes every save still queued and stops the writer; called when the application quits.
    void Quit();
    void SaveFile() override;
    // The checked reader of a decrypted record, logging every repair it makes.
    // Turns a decrypted text into the record, repaired by the rules; each repair is logged and, when `repairs` is
    // given, added to it.
    static Quillon::Progress::ProgressFileIo<ProgressFile>::Parser RecordParser(ProgressRules rules,
                                                                               std::vector<std::string>* repairs = nullptr);
    // Progress files this start set aside or copied aside before anything could overwrite them: unreadable ones
    // (moved) and a record that had to be repaired (copied). The player is told where they are.
    const std::vector<std::filesystem::path>& KeptAside() const { return keptAside; }
    // The latest save could not be written (the data folder is read-only, missing or full); the record lives on in
    // memory and the next save tries again.
    bool IsSavingFailing() const;
    // The live record, for inspection.
    const ProgressFile& File() const { return file; }

    LevelId GetCurrentLevel() const { return file.currentLevel; }
    const LevelPack& GetLevelPack(int packNo) const;
    int GetLevelCountForPack(int packNo) const override { return GetLevelPack(packNo).levelCount; }
    int GetCompletedLevelsForPack(int packNo) const override;
    int CountCompletedLevels() const override;
    bool IsLevelPackUnlocked(const LevelPack& levelPack) const { return CountCompletedLevels() >= levelPack.starsToUnlock; }
    bool IsLevelPackCompleted(int packNo) const { return GetCompletedLevelsForPack(packNo) >= GetLevelCountForPack(packNo); }
    bool IsNewPack(const LevelPack& levelPack) const;
    bool AnyNewPacksOtherThanTheCurrentPack() const;
    bool WasLevelPackJustUnlocked() const;
    const LevelPack& GetLevelPackThatWasJustUnlocked() const;
    bool LevelExists(const LevelId& levelId) const;
    bool IsValidLevelNoUnlocked(const LevelId& levelId) const;
    bool IsLevelUnlocked(const LevelId& levelId) const;
    bool IsLevelCompleted(const LevelId& levelId) const { return GetCompletedLevelsForPack(levelId.packNo) >= levelId.levelNo; }
    bool IsLastLevelInPack(const LevelId& levelId) const { return levelId.levelNo == GetLevelCountForPack(levelId.packNo); }
    int GetEarningsForLevel(const LevelId& levelId) const;

    void UpdateCurrentLevel(const LevelId& currentLevelId);
    void LevelCompleted(const LevelId& levelId) { LevelCompleted(levelId, true, true); }
    void LevelCompleted(const LevelId& levelId, bool updateCurrentLevel, bool earnCoins);
    void SkipLevel(const LevelId& levelId, bool updateCurrentLevel) { LevelCompleted(levelId, updateCurrentLevel, false); }
    bool WasFirstCompletion() const { return firstCompletion; }

    int GetCoins() const { return file.coins; }
    // Saturates: the balance stays within 0..2^31-1.
    void AddCoins(int amount);
    // Fails with "Insufficient" when the balance is lower than the amount; nothing changes then.
    void SubtractCoins(int amount);

    bool HasRatedGame() const override { return file.ratedGame; }
    void SetGameRated();
    bool HasVisitedSocialMediaPage() const override { return file.visitedFacebookPage; }
    void SetVisitedSocialMediaPage();

protected:
    void Awake() override;
    void OnDestroy() override { Quit(); }

private:
    Quillon::Cryptography::Key key;
    std::unique_ptr<Quillon::Progress::ProgressFileIo<ProgressFile>> io;
    std::vector<std::filesystem::path> keptAside;
    ProgressFile file;
    bool firstCompletion = false;
};

} // namespace Game::Persistence
