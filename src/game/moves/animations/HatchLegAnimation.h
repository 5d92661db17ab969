#pragma once
#include "game/moves/animations/LegAnimation.h"
#include "game/moves/configuration/HatchLegConfiguration.h"

namespace Game::Moves::Animations {

// The egg vanishes into the hatching effect at the first frame; the character grows out of it.
class HatchLegAnimation : public LegAnimation {
public:
    HatchLegAnimation(const Configuration::HatchLegConfiguration& cfg, Characters::Egg& egg,
                      Characters::Character& character)
        : cfg_(&cfg), egg_(&egg), character_(&character)
    {
    }

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return cfg_->legType; }

private:
    const Configuration::HatchLegConfiguration* cfg_;
    Characters::Egg* egg_;
    Characters::Character* character_;
    bool started_ = false;
};

} // namespace Game::Moves::Animations
