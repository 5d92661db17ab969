#pragma once
#include "engine/Ref.h"
#include "framework/particles/ParticleFlowConfiguration.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/ResultMenus.h"

namespace Quillon::Assets {
class LocalizedTemplateText;
}

namespace Game::UI::Results {

// A screen after a solved level whose button goes on to the next level, by way of the rating prompt when that
// is due.
class ProceedMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Coins::CoinInventory> coinInventory;
    // Coins flying from the earnings into the coin display.
    Quillon::Particles::ParticleFlowConfiguration coinFlow;
    Engine::Ref<Persistence::Progress> progress;
    // The earned-coins badge and its "{0} coins" line; shown on a first completion only.
    Engine::Ref<Engine::SceneObject> earnedCoins;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> earnedCoinsText;

    bool ShouldShowEarnings() const;
    void NextLevelClicked() { Proceed(); }
    void Proceed();
    // The back key leaves for the main menu, with the next level in play there; it never plays on.
    void BackButtonPressed() override;

protected:
    ProceedMenu() = default;
    // The badge as the completion that led here deserves; the coin flow of an earlier showing ends.
    void PrepareEarnings();
    // The earnings arrive: the display counts up while the coins fly into it.
    void ShowEarnings();
};

} // namespace Game::UI::Results
