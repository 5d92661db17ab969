#pragma once
#include "engine/Ref.h"
#include "game/ui/results/ProceedMenu.h"

namespace Quillon::Assets {
class SeriesText;
}

namespace Game::UI::Results {

// After a solved level that neither ends its pack nor unlocks one.
class LevelCompletedMenu : public ProceedMenu {
public:
    // The congratulation line; the next showing has the next one.
    Engine::Ref<Quillon::Assets::SeriesText> levelCompletedCompliment;

    void TransitionInStarting() override;
    void TransitionInDone() override;
    void TransitionOutDone() override;
};

} // namespace Game::UI::Results
