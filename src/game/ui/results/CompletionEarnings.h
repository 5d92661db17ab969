#pragma once
#include "engine/Ref.h"
#include "framework/particles/ParticleFlowConfiguration.h"
#include "game/ui/results/ResultMenus.h"

namespace Quillon::Assets {
class LocalizedTemplateText;
}

namespace Game::UI::Results {

// The coins a solved level earned, as the screens after it show them: the earned-coins badge with its
// "{0} coins" line on a first completion only, and the coin display counting up while coins fly into it.
class CompletionEarnings {
public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Coins::CoinInventory> coinInventory;
    // Coins flying from the earnings into the coin display.
    Quillon::Particles::ParticleFlowConfiguration coinFlow;
    Engine::Ref<Engine::SceneObject> earnedCoins;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> earnedCoinsText;

    bool ShouldShowEarnings() const;

protected:
    // The badge as the completion that led here deserves; the coin flow of an earlier showing ends.
    void PrepareEarnings();
    // The earnings arrive, on a first completion only.
    void ShowEarnings();
};

} // namespace Game::UI::Results
