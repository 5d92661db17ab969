#pragma once
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/moves/animations/LegAnimation.h"
#include "game/moves/configuration/CrawlLegConfiguration.h"

namespace Game::Moves::Animations {

// Crawls a character over a wall: it flattens as the wall's visible part sinks under it.
class CrawlLegAnimation : public LegAnimation {
public:
    CrawlLegAnimation(const Configuration::CrawlLegConfiguration& cfg, Characters::Character& character,
                      Engine::SceneObject* wall)
        : cfg_(&cfg), character_(&character), wall_(wall)
    {
    }

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return cfg_->type; }

private:
    const Configuration::CrawlLegConfiguration* cfg_;
    Characters::Character* character_;
    Engine::Ref<Engine::SceneObject> wall_;
};

} // namespace Game::Moves::Animations
