/*
 * Gives shared code one interface to saved progress: derived classes supply the level counts, the
 * flags and SaveFile, while the item operations here are built on them. The operations that change
 * an item alter it first and then call SaveFile, so the save sees the new state; the queries only
 * read.
 */
#pragma once
#include "engine/Component.h"
#include "framework/items/RegeneratingItem.h"

#include <cstdint>

namespace Quillon::Progress {

// What the shared framework knows of saved progress; the game's progress derives from it.
class AbstractProgress : public Engine::Component {
public:
    virtual int GetLevelCountForPack(int packNo) const = 0;
    virtual int GetCompletedLevelsForPack(int packNo) const = 0;
    virtual int CountCompletedLevels() const = 0;
    virtual bool HasRatedGame() const = 0;
    virtual bool HasVisitedSocialMediaPage() const = 0;
    virtual void SaveFile() = 0;

    // Item operations; the changes save at once.
    bool HasRemaining(const Items::RegeneratingItem& item) const { return item.Remaining() > 0; }
    // SaveFile is not told which item changed, so the item must belong to the state that the
    // derived class saves.
    void Consume(Items::RegeneratingItem& item)
    {
        item.Consume();
        SaveFile();
    }
    void SetDepleted(Items::RegeneratingItem& item)
    {
        item.SetDepletedNow();
        SaveFile();
    }
    bool HasDepletedTime(const Items::RegeneratingItem& item) const { return item.HasDepletedTime(); }
    std::int64_t GetRegenerationTime(const Items::RegeneratingItem& item) const { return item.GetRegenerationTime(); }
    void TopUp(Items::RegeneratingItem& item)
    {
        item.TopUp();
        SaveFile();
    }
};

} // namespace Quillon::Progress
