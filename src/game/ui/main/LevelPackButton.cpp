/*
 * Draws a level pack's button from the progress and forwards clicks to the main menu. Refresh
 * derives unlocked, completed and selected, then sets each part from them in both directions, so
 * it can be repeated after any change. Parts that are not wired up are skipped.
 */
#include "game/ui/main/LevelPackButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CenterChildren.h"
#include "framework/ui/ProgressBar.h"
#include "game/persistence/Progress.h"
#include "game/ui/main/MainMenu.h"

namespace Game::UI::Main {

glm::vec4 LevelPackButton::DetermineColor(bool unlocked, bool selected) const
{
    // Being locked outranks being selected, so a locked pack never takes on its own colours.
    if (!unlocked) return lockedBackgroundColor;
    return selected ? levelPack.color : levelPack.inactiveColor;
}

void LevelPackButton::Refresh(const Persistence::Progress& progress, int selectedPackNo)
{
    const bool unlocked = progress.IsLevelPackUnlocked(levelPack);
    const bool completed = progress.IsLevelPackCompleted(levelPack.number);
    const bool selected = selectedPackNo == levelPack.number;
    SetEnabled(unlocked);
    if (auto* c = circle.Get()) c->color = DetermineColor(unlocked, selected);
    if (auto* t = numberText.Get()) {
        t->color = unlocked ? unlockedTextColor : lockedTextColor;
        t->SetText(std::to_string(levelPack.number));
    }
    if (auto* o = ring.Get()) o->SetActive(selected);
    if (auto* o = lockedIcon.Get()) o->SetActive(!unlocked);
    if (auto* o = unlockCriteria.Get()) o->SetActive(!unlocked);
    if (auto* o = newBanner.Get()) o->SetActive(!selected && progress.IsNewPack(levelPack));
    // Bar and star exclude each other: an unlocked pack shows one of them, a locked pack neither.
    if (auto* bar = progressBar.Get()) bar->GetSceneObject().SetActive(unlocked && !completed);
    if (auto* o = completedStar.Get()) o->SetActive(unlocked && completed);
    if (unlocked) {
        if (auto* bar = progressBar.Get())
            bar->SetProgress(progress.GetCompletedLevelsForPack(levelPack.number), levelPack.levelCount);
    } else if (auto* t = unlockCriteriaText.Get()) {
        // With 12 levels completed and 30 stars needed this reads 12/30.
        t->SetText(std::to_string(progress.CountCompletedLevels()) + "/" + std::to_string(levelPack.starsToUnlock));
        // The new text can differ in width, so the group is centred again after the text is set.
        if (auto* group = unlockCriteria.Get()) Quillon::UI::Core::CenterChildren::RefreshAncestors(*group);
    }
}

void LevelPackButton::Clicked()
{
    if (auto* menu = mainMenu.Get()) menu->LevelPackClicked(levelPack);
}

} // namespace Game::UI::Main
