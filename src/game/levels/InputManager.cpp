/*
 * Handles one gesture at a time. PointerDown stores the touched slot and the starting point, and
 * the first later point beyond the threshold ends the swipe with a single move attempt. An
 * accepted move leaves the state BLOCKED and the menu buttons off until ReturnControl restores
 * both; a refused one goes back to IDLE. With recording on, counted moves are also collected in
 * solutionString.
 */
#include "game/levels/InputManager.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/animation/LoopableAnimation.h"
#include "framework/data/Direction.h"
#include "framework/ui/Menu.h"
#include "game/assets/SharedAssets.h"
#include "game/audio/GameFx.h"
#include "game/guidance/Pointers.h"
#include "game/levels/GameLogs.h"
#include "game/levels/LevelMovement.h"
#include "game/moves/core/Move.h"

#include <glm/geometric.hpp>

namespace Game::Levels {

using Quillon::Data::Spatial::Direction;

void InputManager::Awake()
{
    pointers = GetComponent<Guidance::Pointers>();
    levelMovement = GetComponent<LevelMovement>();
    state = State::IDLE;
    fromSlot.Reset();
}

void InputManager::PointerDown(const glm::vec3& position)
{
    if (state == State::BLOCKED) return;
    Slots::Slot* slot = slotSelector ? slotSelector->GetSelectedSlotOrNull(position, downDistanceThreshold) : nullptr;
    if (!slot) {
        state = State::IDLE;
        fromSlot.Reset();
        return;
    }
    fromSlot = slot;
    startPosition = position;
    state = State::SWIPING;
    // The state is already SWIPING here, so a swipe from the wrong creature still reaches the
    // driver, but without marker or sound.
    if (auto* p = pointers.Get(); p && p->ForcedMovesRemaining() && !p->SlotMatchesCurrentMove(*slot)) return;
    ScaleDownAndForgetAnyExistingSelection();
    if (a && !a->selectionTemplate.IsEmpty()) {
        Engine::SceneObject* marker = GetScene().Instantiate(a->selectionTemplate, &GetSceneObject());
        marker->GetTransform().SetPosition(slot->CopyPosition());
        marker->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        currentSelection = marker;
    }
    if (auto* sounds = fx.Get(); sounds && sounds->characterSelected) sounds->Play(sounds->characterSelected);
}

void InputManager::PointerUp(const glm::vec3& position)
{
    // The lower threshold lets a short, quick swipe count: with the defaults, 0.3 units is too
    // little while moving but enough on release. An attempt leaves SWIPING, so the cleanup below
    // is for touches that made none.
    AttemptMoveIfThresholdExceeded(position, upDistanceThreshold);
    if (state == State::SWIPING) {
        ScaleDownAndForgetAnyExistingSelection();
        state = State::IDLE;
        fromSlot.Reset();
    }
}

void InputManager::AttemptMoveIfThresholdExceeded(const glm::vec3& position, float threshold)
{
    // The distance must be strictly greater, and it is measured from where the touch began, not
    // from the slot's centre.
    if (state != State::SWIPING || !(glm::distance(startPosition, position) > threshold)) return;
    Slots::Slot* from = fromSlot.Get();
    if (!from) {
        state = State::IDLE;
        return;
    }
    const Direction& direction = Direction::GetDominantDirection(startPosition, position);
    AttemptMove(*from, from->GetNeighborInDirection(direction));
    ScaleDownAndForgetAnyExistingSelection();
}

void InputManager::AttemptMove(Slots::Slot& from, Slots::Slot* toSlot)
{
    Moves::Core::Move* move = nullptr;
    // A null toSlot counts as a refused move, without asking the driver.
    if (auto* driver = levelMovement.Get(); driver && toSlot) move = driver->AttemptMove(from, *toSlot);
    if (move) {
        // A move exists only if toSlot was set, so it can be dereferenced here.
        if (GameLogs::SOLUTION && move->CountsAsMove()) RecordMove(from, from.GetDirectionToNeighbor(*toSlot));
        if (auto* menu = gameMenu.Get()) menu->SetAllButtonsEnabled(false);
        state = State::BLOCKED;
    } else {
        // The rest of this swipe is now ignored; another try needs a new PointerDown.
        state = State::IDLE;
    }
    fromSlot.Reset();
}

void InputManager::ScaleDownAndForgetAnyExistingSelection()
{
    Engine::SceneObject* marker = currentSelection.Get();
    if (!marker) return;
    if (auto* animation = marker->GetComponentInChildren<Quillon::Animation::LoopableAnimation>(true))
        animation->Restart(false);
    else
        // A marker without its shrink-away animation would stay forever.
        GetScene().Destroy(marker, Engine::DestroyMode::SAFE);
    // Forgotten even while the old marker is still animating, so the next touch can store its own.
    currentSelection.Reset();
}

void InputManager::SetIdle()
{
    state = State::IDLE;
    fromSlot.Reset();
}

void InputManager::SetBlocked()
{
    state = State::BLOCKED;
    fromSlot.Reset();
}

void InputManager::ReturnControl()
{
    state = State::IDLE;
    fromSlot.Reset();
    if (auto* menu = gameMenu.Get()) menu->SetAllButtonsEnabled(true);
}

void InputManager::RecordMove(const Slots::Slot& from, const Direction& direction)
{
    std::string item = std::to_string(from.x);
    item.append(",").append(std::to_string(from.z)).append(",").append(direction.name);
    solutionString.append(" ").append(item);
    // Trims the space put before the first item: " 2,3," plus the direction name loses its leading
    // blank, while later items keep one space between them.
    const auto first = solutionString.find_first_not_of(' ');
    const auto last = solutionString.find_last_not_of(' ');
    solutionString = first == std::string::npos ? std::string() : solutionString.substr(first, last - first + 1);
}

void InputManager::Undo()
{
    // Cuts the last item at its separating space. A single item has none, so the text is emptied.
    // This relies on direction names without spaces.
    const auto space = solutionString.rfind(' ');
    if (space == std::string::npos) solutionString.clear();
    else solutionString.erase(space);
}

void InputManager::LevelCompleted()
{
    if (GameLogs::SOLUTION) Engine::Log::Info("Solution: " + solutionString);
}

} // namespace Game::Levels
