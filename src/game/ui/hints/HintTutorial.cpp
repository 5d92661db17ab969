/*
 * Walks the player through overlay pages on the one tutorial level. LevelStarted opens page 0,
 * HintClicked hides the overlay while the hint plays out, and ControlReturningAfterMove brings up
 * the next page or ends the tutorial. The active flag tells a tutorial that is merely hidden
 * between pages from one that is over; both endings clear it before they move to the completed
 * screen.
 */
#include "game/ui/hints/HintTutorial.h"

#include "engine/ui/Image.h"
#include "framework/animation/LoopableAnimation.h"
#include "framework/ui/Menus.h"
#include "game/levels/Level.h"
#include "game/ui/results/HintTutorialCompletedMenu.h"

namespace Game::UI::Hints {

void HintTutorial::DeactivateChildren()
{
    for (Engine::SceneObject* child : GetSceneObject().Children()) child->SetActive(false);
}

void HintTutorial::LevelStarted(const Levels::Level& level)
{
    // Overwritten on every start, so starting a different level also ends a tutorial still in
    // progress.
    active = level.id == tutorialLevelId;
    if (active) SetActivePage(0);
    else DeactivateChildren();
}

void HintTutorial::SetActivePage(int page)
{
    currentPage = page;
    if (auto* v = veil.Get()) v->SetActive(true);
    if (auto* a = arrow.Get()) a->SetActive(true);
    for (std::size_t i = 0; i < textsPerPage.size(); ++i)
        for (const auto& text : textsPerPage[i].values)
            if (auto* t = text.Get()) t->SetActive(int(i) == page);
    if (auto* v = veil.Get()) {
        // Each page opens with a transparent veil and an arrow of zero size, whatever state the
        // previous page left them in.
        if (auto* image = v->GetComponent<Engine::UI::Image>()) {
            glm::vec4 color = image->color;
            color.w = 0.0f;
            image->color = color;
        }
        for (auto* animation : v->GetComponents<Quillon::Animation::LoopableAnimation>()) animation->Restart(false);
    }
    if (auto* a = arrow.Get()) {
        for (auto* animation : a->GetComponents<Quillon::Animation::LoopableAnimation>()) animation->Restart(false);
        a->ScaleToZero();
    }
}

void HintTutorial::HintClicked() { DeactivateChildren(); }

void HintTutorial::ControlReturningAfterMove(bool shouldOfferHint)
{
    if (!active || !shouldOfferHint) return;
    // With three pages, pages 0 and 1 advance and page 2 ends the tutorial. The cast to int makes
    // an empty list compare against -1 instead of wrapping round.
    if (currentPage < int(textsPerPage.size()) - 1) {
        SetActivePage(currentPage + 1);
        return;
    }
    active = false;
    if (auto* owner = menus.Get()) {
        auto& completed = owner->Get<Results::HintTutorialCompletedMenu>();
        // Clears any screen set by an earlier LevelCompleted, so that OK leads back to the game.
        completed.SetFollowingScreen(nullptr);
        owner->Transition(completed);
    }
}

bool HintTutorial::LevelCompleted(Quillon::UI::Core::Menu& resultScreen)
{
    auto* owner = menus.Get();
    if (!active || !owner) return false;
    active = false;
    DeactivateChildren();
    auto& completed = owner->Get<Results::HintTutorialCompletedMenu>();
    completed.SetFollowingScreen(&resultScreen);
    owner->Transition(completed);
    return true;
}

bool HintTutorial::InForeground() const
{
    auto* v = veil.Get();
    return v && v->ActiveInHierarchy();
}

} // namespace Game::UI::Hints
