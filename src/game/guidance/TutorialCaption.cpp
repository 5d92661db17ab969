/*
 * Polls the guide every frame instead of being notified, and shows the label only while the
 * current pointer is the tutorial one, animating and active in the scene.
 */
#include "game/guidance/TutorialCaption.h"

#include "engine/SceneObject.h"
#include "framework/assets/AssetText.h"
#include "game/guidance/Pointer.h"
#include "game/guidance/Pointers.h"

namespace Game::Guidance {

void TutorialCaption::Update(float)
{
    auto* label = text.Get();
    if (!label) return;
    const Pointers* guide = pointers.Get();
    const Pointer* pointer = guide ? guide->CurrentPointer() : nullptr;
    const bool showing = pointer && pointer == guide->TutorialPointer() &&
                         pointer->GetState() == Pointer::State::ANIMATING && pointer->GetSceneObject().ActiveInHierarchy();
    if (showing) {
        const auto& wanted = guide->MovesPerformed() == 0 ? firstMove : laterMoves;
        // Assigned only on a difference; undoing back to zero moves restores the first text.
        if (label->asset != wanted) label->asset = wanted;
    }
    label->GetSceneObject().SetScaleVisibility(showing);
}

} // namespace Game::Guidance
