#pragma once
#include "game/moves/animations/LegAnimation.h"
#include "game/moves/configuration/TranslationLegConfiguration.h"

namespace Game::Moves::Animations {

// Moves a creature along the configuration's curves; falls shrink it by height, bounces make the creature
// bounced off react once.
class TranslationLegAnimation : public LegAnimation {
public:
    TranslationLegAnimation(const Configuration::TranslationLegConfiguration& cfg, Characters::Creature& creature)
        : cfg_(&cfg), creature_(&creature)
    {
    }

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress, const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return cfg_->type; }

    Characters::Creature& GetCreature() const { return *creature_; }

private:
    const Configuration::TranslationLegConfiguration* cfg_;
    Characters::Creature* creature_;
    bool started_ = false;
};

} // namespace Game::Moves::Animations
