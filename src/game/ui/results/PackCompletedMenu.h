#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/ui/results/ResultMenus.h"

namespace Game::UI::Results {

// After the last level of a pack was solved.
class PackCompletedMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Audio::GameFx> fx;

    bool ShouldShowEarnings() const;
    void TransitionInDone() override;
};

} // namespace Game::UI::Results
