/*
 * Builds a level in a real scene and plays swipes on it, reporting what was planned and how the
 * level then stands. The constructor prepares the assets, lets the populator fill the grid and
 * runs one zero-length update; a swipe then plans a move from its slot, steps it in fixed frames
 * and reads the phase off the board. The populator's grid holds the board between swipes, with the
 * move counter kept beside it. Facing is a static setting of the characters, so it is overridden
 * only while a level is populated or a swipe is played.
 */
#include "tools/EngineGame.h"

#include "engine/Error.h"
#include "framework/data/Direction.h"
#include "game/assets/PlaceholderTemplates.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/CreatureTemplates.h"
#include "game/characters/Egg.h"
#include "game/levels/LevelPopulator.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/core/Move.h"
#include "game/moves/sequences/CharacterSequence.h"
#include "game/moves/sequences/EggPushSequence.h"
#include "game/moves/sequences/HatchSequence.h"
#include "game/slots/Slot.h"

#include <algorithm>

namespace Tools {

using Game::Characters::Character;
using Game::Moves::Core::LegType;
using Game::Slots::Slot;
using Quillon::Data::Spatial::Direction;

namespace {

// Seconds of move time per step; at this step the limit below, 36000 frames, is ten minutes of
// play.
constexpr float FRAME = 1.0f / 60.0f;
// Far beyond any move's length; reaching it means a move never ends.
constexpr int MAX_FRAMES_PER_MOVE = 60 * 600;

// Sets the facing of every character placed or hatched while it lives.
class FacingOverride {
public:
    // The old override is read in the initializer list, before the body replaces it, so nested
    // overrides unwind in the right order. A given direction must be a valid index into
    // Direction::ALL.
    explicit FacingOverride(const std::optional<int>& direction) : previous_(Character::GetFacingOverride())
    {
        Character::SetFacingOverride(direction ? Direction::ALL[std::size_t(*direction)] : nullptr);
    }
    ~FacingOverride() { Character::SetFacingOverride(previous_); }
    // A copy would restore the old facing a second time, possibly over a newer override.
    FacingOverride(const FacingOverride&) = delete;
    FacingOverride& operator=(const FacingOverride&) = delete;

private:
    const Direction* previous_;
};

// Maps a direction back to its position in Direction::ALL, the numbering the reports use; a
// direction that matches no entry yields 0.
int DirectionIndex(const Direction& direction)
{
    for (std::size_t i = 0; i < Direction::ALL.size(); ++i)
        if (Direction::ALL[i]->Is(direction)) return int(i);
    return 0;
}

} // namespace

// The counter is read from options_, not from the parameter, which has been moved from by then.
// This relies on options_ being declared before movesLeft_.
EngineGame::EngineGame(const Game::Levels::LevelBlueprint& blueprint, Options options)
    : options_(std::move(options)), movesLeft_(options_.movesLeft)
{
    if (!options_.legs) Engine::Fail("EngineGame needs a leg configuration");
    assets_ = Game::Assets::PlaceholderTemplates::MakeSharedAssets();
    // The caller's configuration is shared and const, so the creature settings are applied to a
    // private copy.
    auto legs = std::make_shared<Game::Assets::LegConfiguration>(*options_.legs);
    options_.creatures.ApplyTo(*legs);
    assets_.lc = legs;
    assets_.characterTemplatesPerType = Game::Characters::BuildCharacterTemplates(options_.creatures, &assets_);
    theme_ = Game::Assets::PlaceholderTemplates::MakeTheme();

    Engine::SceneObject* level = scene_.CreateObject("Level");
    populator_ = level->AddComponent<Game::Levels::LevelPopulator>();
    populator_->level = level;
    populator_->slotsParent = scene_.CreateObject("Slots", level);
    populator_->wallsParent = scene_.CreateObject("Walls", level);
    populator_->charactersParent = scene_.CreateObject("Characters", level);
    populator_->eggsParent = scene_.CreateObject("Eggs", level);
    // The templates and the populator are handed the address of assets_, so this object must stay
    // where it is; its deleted copy operations see to that.
    populator_->a = &assets_;

    FacingOverride facing(options_.initialFacing);
    populator_->PopulateFromBlueprint(blueprint, theme_, Game::Levels::DestroyStrategy::IMMEDIATE);
    scene_.Update(0.0f); // lets every component start before the first move
}

EngineGame::~EngineGame() = default;

// Gives null for a cell off the grid, which Play turns into a rejected move.
Slot* EngineGame::SlotAt(int x, int z) const
{
    const auto& grid = populator_->Grid();
    if (x < 0 || z < 0 || std::size_t(x) >= grid.size() || std::size_t(z) >= grid[std::size_t(x)].size()) return nullptr;
    return grid[std::size_t(x)][std::size_t(z)];
}

EngineGame::MoveReport EngineGame::Play(int x, int z, int directionIndex)
{
    MoveReport report;
    report.movesLeft = movesLeft_;
    const Direction& direction = *Direction::ALL[std::size_t(directionIndex)];
    Slot* from = SlotAt(x, z);
    // A null start slot gives a null target, and the target test below short-circuits, so neither
    // pointer is followed when null. A rejected swipe returns with the unchanged counter and no
    // sequences.
    Slot* to = from ? from->GetNeighborInDirection(direction) : nullptr;
    if (!IsValidMove(movesLeft_, from && from->HasCharacter(), to && from->IsNeighbor(*to))) return report;
    report.accepted = true;

    // Needed again here because a character may hatch during the move; the constructor's override
    // has ended.
    FacingOverride facing(options_.initialFacing);
    Character* character = from->GetCharacter();
    auto* movement = character->GetComponent<Game::Characters::CharacterMovement>();
    if (!movement) Engine::Fail("Character has no movement: ", Game::Characters::CharacterTypeName(character->type));
    std::unique_ptr<Game::Moves::Core::Move> move = movement->CreateMove(*from, direction);

    report.counts = move->CountsAsMove();
    // The move is paid for before it is played, so the phase decision below sees the reduced
    // counter: a counted swipe with 1 left is judged with 0 left.
    if (report.counts) movesLeft_ = std::max(0, movesLeft_ - 1);
    // The sequences are recorded before the first Apply, so the report shows the move as planned.
    for (const auto& sequence : move->GetSequences()) {
        SequenceReport s;
        s.kind = std::string(sequence->KindName());
        if (auto* c = dynamic_cast<Game::Moves::Sequences::CharacterSequence*>(sequence.get())) s.type = c->GetCharacter().type;
        else if (auto* h = dynamic_cast<Game::Moves::Sequences::HatchSequence*>(sequence.get())) s.type = h->GetEgg().characterType;
        else if (auto* e = dynamic_cast<Game::Moves::Sequences::EggPushSequence*>(sequence.get())) s.type = e->GetEgg().characterType;
        s.originX = sequence->GetOriginSlot().x;
        s.originZ = sequence->GetOriginSlot().z;
        s.destinationX = sequence->GetDestinationSlot().x;
        s.destinationZ = sequence->GetDestinationSlot().z;
        for (const auto& leg : sequence->GetLegs().All()) s.legs.push_back(leg->Type());
        report.sequences.push_back(std::move(s));
    }

    // The driver's frame loop: advance, mark goals reached by started legs, and write the result once, at the
    // goal-reached moment or at the end.
    bool done = false;
    for (int frame = 0; !done; ++frame) {
        if (frame == MAX_FRAMES_PER_MOVE) Engine::Fail("Move never ends at cell ", x, ",", z);
        done = move->Apply(FRAME);
        // This also runs on the frame in which Apply reports the end, so a goal leg started in
        // that last frame is still marked. Clearing the list afterwards keeps a leg from being
        // handled twice.
        for (const auto& sequence : move->GetSequences()) {
            for (const auto* leg : sequence->GetStartedLegs())
                if (leg->Type() == LegType::GOAL_REACHED) sequence->SetGoalReached();
            sequence->ClearStartedLegs();
        }
        if (move->JustReachedGoalAndFinishedOtherSequences()) move->EnsureLevelStateUpdated();
    }
    // Covers moves that never had the early goal moment. It must come before the phase decision,
    // which reads goals and characters back from the slots.
    move->EnsureLevelStateUpdated();
    // The legs animate the creatures themselves; one scene frame afterwards settles what they left behind.
    scene_.Update(FRAME);
    report.movesLeft = movesLeft_;
    report.phase = DecideLevelPhase(!UnreachedGoals().empty(), move->IncludesAnyFatalFalls(), AnyCharacterLeft(),
                                    movesLeft_);
    // The phase is already in the report, so handling the fall cannot alter the decision.
    if (report.phase == LevelPhase::DEATH) move->HandleFatalFall();
    return report;
}

std::vector<EngineGame::CreatureState> EngineGame::Characters() const
{
    std::vector<CreatureState> result;
    for (const auto& column : populator_->Grid())
        for (const Slot* slot : column)
            if (const Character* c = slot->GetCharacter())
                result.push_back({slot->x, slot->z, c->type, DirectionIndex(c->GetDirection())});
    return result; // the grid is x-major, z-minor
}

std::vector<EngineGame::CreatureState> EngineGame::Eggs() const
{
    std::vector<CreatureState> result;
    // Eggs have no facing to report, so the last field is a plain 0.
    for (const auto& column : populator_->Grid())
        for (const Slot* slot : column)
            if (const auto* e = slot->GetEgg()) result.push_back({slot->x, slot->z, e->characterType, 0});
    return result;
}

// Lists the slots that still have a goal; Play takes an empty list to mean that every goal is
// reached.
std::vector<std::pair<int, int>> EngineGame::UnreachedGoals() const
{
    std::vector<std::pair<int, int>> result;
    for (const auto& column : populator_->Grid())
        for (const Slot* slot : column)
            if (slot->HasGoal()) result.emplace_back(slot->x, slot->z);
    return result;
}

bool EngineGame::AnyCharacterLeft() const
{
    for (const auto& column : populator_->Grid())
        for (const Slot* slot : column)
            if (slot->HasCharacter()) return true;
    return false;
}

} // namespace Tools
