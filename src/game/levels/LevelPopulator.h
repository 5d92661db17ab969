#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/assets/SharedAssets.h"
#include "game/assets/Theme.h"
#include "game/levels/DestroyStrategy.h"
#include "game/levels/LevelBlueprint.h"
#include "game/levels/LevelPopulation.h"
#include "game/slots/Slot.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::Characters {
class Character;
}

namespace Game::Levels {

// Builds the board of a level from its blueprint and owns it until the next build.
class LevelPopulator : public Engine::Component {
public:
    static constexpr const char* NAME_SLOT_PREFIX = "Slot ";

    Assets::Theme theme;
    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<Engine::SceneObject> slotsParent;
    Engine::Ref<Engine::SceneObject> wallsParent;
    Engine::Ref<Engine::SceneObject> charactersParent;
    Engine::Ref<Engine::SceneObject> eggsParent;
    const Assets::SharedAssets* a = nullptr;

    // Hand-over of the new grid to the input side (a new SlotSelector for the InputManager); called once per
    // build, after the creatures exist. Empty until input is wired.
    std::function<void(const Slots::SlotGrid& grid)> onGridCreated;

    LevelPopulation PopulateFromBlueprint(const LevelBlueprint& blueprint, const Assets::Theme& newTheme,
                                          DestroyStrategy destroyStrategy);
    // Removes every child of the containers and every other child of the level root; the containers stay.
    void Clear(DestroyStrategy destroyStrategy);

    Slots::SlotGrid CreateEmptySlots(const LevelBlueprint& blueprint) const;
    std::vector<Slots::Slot*> CreateSlots(Slots::SlotGrid& grid, const LevelBlueprint& blueprint);
    Slots::Slot* CreateSlot(const LevelBlueprint& blueprint, int x, int z, Engine::SceneObject& parent);
    std::vector<Engine::SceneObject*> CreateWalls(const Slots::SlotGrid& grid, const LevelBlueprint& blueprint);
    void CreateCharacters(const Slots::SlotGrid& grid, const LevelBlueprint& blueprint);
    void CreateEggs(const Slots::SlotGrid& grid, const LevelBlueprint& blueprint);
    void RandomizeAnimationOffset(Characters::Character& character);

    // The grid of the last build (empty before the first).
    const Slots::SlotGrid& Grid() const { return grid_; }

private:
    // One cell, given the first platform record for it (or none).
    Slots::Slot* CreateSlotFor(const PlatformBlueprint* record, int x, int z, Engine::SceneObject& parent);

    Slots::SlotGrid grid_;
};

} // namespace Game::Levels
