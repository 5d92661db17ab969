/*
 * Turns a LevelBlueprint into scene objects: a full rectangle of cells, then the walls, creatures
 * and eggs attached to those cells. PopulateFromBlueprint runs the steps in a fixed order and
 * passes a local SlotGrid from one to the next; CreateSlots replaces its null pointers with cells,
 * and the later steps reach the cells through CellAt. The theme and the shared assets supply the
 * templates, and the container references say where new objects hang. The grid is copied to the
 * member grid_ after the last egg is placed, so grid_ stays empty while a build is under way.
 */
#include "game/levels/LevelPopulator.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "framework/data/Direction.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/levels/LevelCheck.h"
#include "game/slots/Wall.h"

#include <string>

namespace Game::Levels {

using Quillon::Data::Spatial::Direction;
using Slots::Slot;
using Slots::SlotGrid;

namespace {
// An unset reference stops the build here under the container's name. The create steps call this
// before their loops, so a container is needed even when the level has nothing to put in it.
Engine::SceneObject& Container(const Engine::Ref<Engine::SceneObject>& container, const char* name)
{
    if (!container) Engine::Fail("LevelPopulator has no container: ", name);
    return *container;
}

// Blueprints from outside are checked by the reader; this catches hand-made ones before they index past the grid.
Slot& CellAt(const SlotGrid& grid, std::int32_t x, std::int32_t z)
{
    // The sign is tested before the casts, since -1 as std::size_t would be a huge index. z is
    // compared with the length of column x, which is known to exist by then.
    if (x < 0 || z < 0 || static_cast<std::size_t>(x) >= grid.size() ||
        static_cast<std::size_t>(z) >= grid[static_cast<std::size_t>(x)].size())
        Engine::Fail("Cell outside the board: ", x, "-", z);
    // The pointer itself is not tested, so the grid must have been through CreateSlots first;
    // CreateEmptySlots fills it with nulls.
    return *grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
}
} // namespace

LevelPopulation LevelPopulator::PopulateFromBlueprint(const LevelBlueprint& blueprint, const Assets::Theme& newTheme,
                                                      DestroyStrategy destroyStrategy)
{
    Clear(destroyStrategy);
    // Must be set before the create steps, which take the slot and wall templates from this member
    // and not from a parameter.
    theme = newTheme;
    SlotGrid grid = CreateEmptySlots(blueprint);
    LevelPopulation population;
    population.slots = CreateSlots(grid, blueprint);
    population.walls = CreateWalls(grid, blueprint);
    CreateCharacters(grid, blueprint);
    CreateEggs(grid, blueprint);
    // The hook below gets the member and not the local grid, which ends with this call. The next
    // Clear empties grid_, so a receiver must not count on its cells after that.
    grid_ = grid;
    // Input takes a SlotSelector made from the new grid.
    if (onGridCreated) onGridCreated(grid_);
    return population;
}

void LevelPopulator::Clear(DestroyStrategy destroyStrategy)
{
    Engine::Scene& scene = GetScene();
    const Engine::DestroyMode mode = ToDestroyMode(destroyStrategy);
    const Engine::SceneObject* containers[] = {slotsParent.Get(), wallsParent.Get(), charactersParent.Get(),
                                               eggsParent.Get()};
    // The containers may themselves be children of level, and destroying one would leave the next
    // build without a parent. The last loop skips them by comparing addresses.
    auto isContainer = [&](const Engine::SceneObject* o) {
        for (const auto* c : containers)
            if (c == o) return true;
        return false;
    };
    for (const auto* container : containers)
        if (container)
            for (Engine::SceneObject* child : container->Children()) scene.Destroy(child, mode);
    if (level)
        for (Engine::SceneObject* child : level->Children())
            if (!isContainer(child)) scene.Destroy(child, mode);
    // The cells have just been handed to Destroy, so their pointers must not stay reachable
    // through Grid().
    grid_.clear();
}

SlotGrid LevelPopulator::CreateEmptySlots(const LevelBlueprint& blueprint) const
{
    // The reader refuses such boards; a hand-made blueprint must not ask for an unbounded grid either.
    if (blueprint.GetPlatformMinX() < 0 || blueprint.GetPlatformMinZ() < 0 ||
        blueprint.GetPlatformMaxX() > MAX_PLATFORM_COORDINATE || blueprint.GetPlatformMaxZ() > MAX_PLATFORM_COORDINATE)
        Engine::Fail("Board too large or negative: ", blueprint.GetPlatformMaxX(), "-", blueprint.GetPlatformMaxZ());
    // A largest platform x of 4 gives 4 + 2 = 6 columns, 0 to 5, which is one column past the last
    // platform. LevelReader::FromJson lets walls, creatures and eggs lie up to that same extra
    // cell, so the two sums must change together.
    const auto columns = static_cast<std::size_t>(blueprint.GetPlatformMaxX() + 2);
    const auto rows = static_cast<std::size_t>(blueprint.GetPlatformMaxZ() + 2);
    return SlotGrid(columns, std::vector<Slot*>(rows, nullptr));
}

// Makes a cell for each grid position, with or without a platform. The result runs column by
// column with z changing fastest.
std::vector<Slot*> LevelPopulator::CreateSlots(SlotGrid& grid, const LevelBlueprint& blueprint)
{
    Engine::SceneObject& parent = Container(slotsParent, "slotsParent");
    std::vector<Slot*> slots;
    // The first record per cell, found in one pass rather than a scan of every platform for every cell.
    const std::size_t rows = grid.empty() ? 0 : grid.front().size();
    // A flat table indexed by x * rows + z: with 5 rows, cell (2, 3) is entry 13. This relies on
    // columns of equal length, as CreateEmptySlots makes them.
    std::vector<const PlatformBlueprint*> firstRecord(grid.size() * rows, nullptr);
    for (const auto& p : blueprint.platforms) {
        // A negative coordinate wraps round in the cast, but index is not used until the range
        // tests have passed. When several records name one cell, the first is kept.
        const std::size_t index = static_cast<std::size_t>(p.x) * rows + static_cast<std::size_t>(p.z);
        if (p.x >= 0 && p.z >= 0 && static_cast<std::size_t>(p.x) < grid.size() &&
            static_cast<std::size_t>(p.z) < rows && !firstRecord[index])
            firstRecord[index] = &p;
    }
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t z = 0; z < grid[x].size(); ++z) {
            Slot* slot = CreateSlotFor(firstRecord[x * rows + z], static_cast<int>(x), static_cast<int>(z), parent);
            grid[x][z] = slot;
            slots.push_back(slot);
        }
    // Neighbours are linked in a second pass, once the grid has no null entries left for a cell to
    // find beside it.
    for (Slot* slot : slots) slot->SetNeighbors(grid);
    return slots;
}

// Settles duplicate records as CreateSlots does, by taking the first match. The new cell is
// neither stored in a grid nor linked to its neighbours here; that is up to the caller.
Slot* LevelPopulator::CreateSlot(const LevelBlueprint& blueprint, int x, int z, Engine::SceneObject& parent)
{
    const PlatformBlueprint* record = nullptr;
    for (const auto& p : blueprint.platforms)
        if (p.x == x && p.z == z) {
            record = &p;
            break;
        }
    return CreateSlotFor(record, x, z, parent);
}

Slot* LevelPopulator::CreateSlotFor(const PlatformBlueprint* record, int x, int z, Engine::SceneObject& parent)
{
    if (theme.slotTemplate.IsEmpty()) Engine::Fail("Theme has no slotTemplate: ", theme.name);
    Engine::SceneObject* cell = GetScene().Instantiate(theme.slotTemplate, &parent);
    cell->SetName(std::string(NAME_SLOT_PREFIX) + std::to_string(x) + "-" + std::to_string(z));
    cell->GetTransform().SetPosition(glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)));
    Slot* slot = cell->GetComponent<Slot>();
    // A template without a Slot component still works, because one is added before the cell is set
    // up.
    if (!slot) slot = cell->AddComponent<Slot>();
    // Tiles show their texture in one of four orientations.
    slot->GetThePlatform()->GetTransform().SetLocalEulerAngles(
        glm::vec3(0.0f, static_cast<float>(Engine::Random::Range(0, 4) * 90), 0.0f));

    slot->x = x;
    slot->z = z;
    // A null record means a cell without a platform. The goal test on the next line checks for
    // null first, so the record is not read in that case.
    slot->SetPlatform(record != nullptr);
    slot->SetGoalStatusAndVisuals(record != nullptr && record->goal);
    return slot;
}

std::vector<Engine::SceneObject*> LevelPopulator::CreateWalls(const SlotGrid& grid, const LevelBlueprint& blueprint)
{
    Engine::SceneObject& parent = Container(wallsParent, "wallsParent");
    std::vector<Engine::SceneObject*> walls;
    for (const WallBlueprint& w : blueprint.walls) {
        // Tested inside the loop, so a theme without a wall template can still serve a level
        // without walls.
        if (theme.wallTemplate.IsEmpty()) Engine::Fail("Theme has no wallTemplate: ", theme.name);
        Engine::SceneObject* wall = GetScene().Instantiate(theme.wallTemplate, &parent);
        // The wall stands halfway between its two cells: (2, 3) and (3, 3) give x = 2.5 and z = 3.
        // Those cells differ in x, so the wall is turned by 90 degrees; between cells with equal x
        // it stays at 0.
        wall->GetTransform().SetPosition(glm::vec3(static_cast<float>(w.x1 + w.x2) * 0.5f, 0.0f,
                                                   static_cast<float>(w.z1 + w.z2) * 0.5f));
        wall->GetTransform().SetEulerAngles(glm::vec3(0.0f, w.x1 == w.x2 ? 0.0f : 90.0f, 0.0f));
        const Direction& d = Direction::Of(w.x2 - w.x1, w.z2 - w.z1);
        // Both cells hold the same wall object, each under the direction towards the other, so the
        // wall is found from either side.
        CellAt(grid, w.x1, w.z1).SetWall(d, wall);
        CellAt(grid, w.x2, w.z2).SetWall(d.Inverse(), wall);
        walls.push_back(wall);
    }
    return walls;
}

void LevelPopulator::CreateCharacters(const SlotGrid& grid, const LevelBlueprint& blueprint)
{
    Engine::SceneObject& parent = Container(charactersParent, "charactersParent");
    // Stands before the loop, so the shared assets are required even when the level has no
    // creatures.
    if (!a) Engine::Fail("LevelPopulator has no SharedAssets: ", GetSceneObject().Name());
    for (const CharacterBlueprint& c : blueprint.characters) {
        Slot& slot = CellAt(grid, c.x, c.z);
        const Engine::Template& prefab = a->GetCharacterTemplate(c.type);
        Engine::SceneObject* object = GetScene().Instantiate(prefab, &parent);
        object->SetName(prefab.name);
        object->GetTransform().SetLocalPosition(slot.CopyPosition());
        auto* character = object->GetComponent<Characters::Character>();
        if (!character) Engine::Fail("Character template has no Character: ", prefab.name);
        RandomizeAnimationOffset(*character);
        character->RandomizeDirection();
        slot.SetCharacter(character);
    }
}

void LevelPopulator::CreateEggs(const SlotGrid& grid, const LevelBlueprint& blueprint)
{
    Engine::SceneObject& parent = Container(eggsParent, "eggsParent");
    // Eggs hang under their own container, but each is also given the creatures' container, a
    // creature kind and the shared assets. Both containers must therefore be set, even for a level
    // without eggs.
    Engine::SceneObject& hatchedParent = Container(charactersParent, "charactersParent");
    if (!a) Engine::Fail("LevelPopulator has no SharedAssets: ", GetSceneObject().Name());
    for (const EggBlueprint& e : blueprint.eggs) {
        Slot& slot = CellAt(grid, e.x, e.z);
        if (a->eggTemplate.IsEmpty()) Engine::Fail("SharedAssets has no eggTemplate: ", GetSceneObject().Name());
        Engine::SceneObject* object = GetScene().Instantiate(a->eggTemplate, &parent);
        object->SetName(a->eggTemplate.name);
        auto* egg = object->GetComponent<Characters::Egg>();
        if (!egg) Engine::Fail("Egg template has no Egg: ", a->eggTemplate.name);
        egg->characterType = e.characterType;
        egg->charactersParent = &hatchedParent;
        egg->a = a;
        object->GetTransform().SetLocalPosition(slot.CopyPosition());
        slot.SetEgg(egg);
    }
}

void LevelPopulator::RandomizeAnimationOffset(Characters::Character& character)
{
    // Creatures on the board should not move in step.
    character.PlayIdleFrom(Engine::Random::Value());
}

} // namespace Game::Levels
