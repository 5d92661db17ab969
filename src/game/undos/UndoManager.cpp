/*
 * Keeps played moves on a stack and takes back the newest on request. Undo first stops what is
 * running, then restores the board, shows effects in vacated cells, and finally corrects the
 * counter and pointers. The menu buttons follow whether the stack holds anything.
 */
#include "game/undos/UndoManager.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "game/assets/SharedAssets.h"
#include "game/audio/GameFx.h"
#include "game/guidance/Pointers.h"
#include "game/levels/InputManager.h"
#include "game/levels/LevelMovement.h"
#include "game/levels/MovesLeft.h"
#include "game/slots/Slot.h"
#include "game/ui/game/GameMenu.h"

namespace Game::Undos {

UndoManager::UndoManager() = default;
UndoManager::~UndoManager() = default;

void UndoManager::Push(std::unique_ptr<MoveCommand> moveCommand)
{
    moveCommandStack.push_back(std::move(moveCommand));
    if (auto* menu = gameMenu.Get()) menu->SetUndoEnabled(true);
}

void UndoManager::Clear()
{
    moveCommandStack.clear();
    if (auto* menu = gameMenu.Get()) menu->SetUndoEnabled(false);
}

void UndoManager::Undo()
{
    if (!moveCommandStack.empty()) {
        if (auto* sounds = fx.Get(); sounds && sounds->undo) sounds->Play(sounds->undo);
        // Before the board is restored, as a movement still under way could otherwise go on
        // changing it.
        if (auto* driver = GetComponent<Levels::LevelMovement>()) driver->CancelAnyOngoingMovement();
        if (auto* input = GetComponent<Levels::InputManager>()) input->Undo();
        // Moved out before the pop, which would otherwise destroy the record; the effects loop
        // still needs it after the undo.
        std::unique_ptr<MoveCommand> command = std::move(moveCommandStack.back());
        moveCommandStack.pop_back();
        command->Undo(Levels::DestroyStrategy::SAFE);
        for (const auto& sequenceCommand : command->GetSequenceCommands()) {
            const Slots::Slot& cell = sequenceCommand->GetDestinationSlot();
            // Tested after the whole command is undone, because a creature may have come back into
            // a cell another one left.
            if (cell.HasCreature() || !a || a->undoParticles.IsEmpty()) continue;
            Engine::SceneObject* effect = GetScene().Instantiate(a->undoParticles, &GetSceneObject());
            effect->GetTransform().SetPosition(glm::vec3(float(cell.x), 0.0f, float(cell.z)));
            // The identity rotation: glm takes w first.
            effect->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        // Inside the stack test, so an undo with nothing to take back gives no extra move.
        if (auto* counter = movesLeft.Get()) counter->Increment();
        if (auto* p = pointers.Get()) p->Undo();
    }
    UpdateButtons();
}

void UndoManager::UpdateButtons()
{
    // With two records, the first undo leaves both buttons enabled and the second disables them.
    const bool enabled = !moveCommandStack.empty();
    if (auto* menu = gameMenu.Get()) {
        menu->SetUndoEnabled(enabled);
        menu->SetRestartEnabled(enabled);
    }
}

} // namespace Game::Undos
