/*
 * Fills one emblem from a pack's data and switches its parts between the unlocked and the
 * completed look. Both configure methods set the ring and the two groups explicitly, so either may
 * follow the other on the same object. Each reference is tested by itself, so an emblem lacking
 * one part still shows the others.
 */
#include "game/ui/results/LevelPackGraphics.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "game/persistence/LevelPack.h"

#include <string>

namespace Game::UI::Results {

void LevelPackGraphics::SetColorAndNumber(const Persistence::LevelPack& levelPack)
{
    if (auto* text = numberText.Get()) text->SetText(std::to_string(levelPack.number));
    if (auto* image = circle.Get()) image->color = levelPack.color;
    // For pack 3 the template "Pack {0} completed!" reads "Pack 3 completed!".
    if (auto* line = caption.Get()) line->Populate({levelPack.number});
}

void LevelPackGraphics::ConfigureForUnlocked(const Persistence::LevelPack& levelPack)
{
    SetColorAndNumber(levelPack);
    if (auto* image = ring.Get()) image->SetEnabled(false);
    if (auto* group = unlockedGroup.Get()) group->SetActive(true);
    if (auto* group = completedGroup.Get()) group->SetActive(false);
}

void LevelPackGraphics::ConfigureForCompletion(const Persistence::LevelPack& levelPack)
{
    SetColorAndNumber(levelPack);
    if (auto* image = ring.Get()) image->SetEnabled(true);
    if (auto* group = unlockedGroup.Get()) group->SetActive(false);
    if (auto* group = completedGroup.Get()) group->SetActive(true);
}

} // namespace Game::UI::Results
