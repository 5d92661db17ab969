// The configuration records' Animate operations.
#include "game/moves/animations/CrawlLegAnimation.h"
#include "game/moves/animations/HatchLegAnimation.h"
#include "game/moves/animations/TranslationLegAnimation.h"

namespace Game::Moves::Configuration {

// The animation points to this record and to the creature without copying them, so both must live
// as long as it does.
std::unique_ptr<Animations::TranslationLegAnimation> TranslationLegConfiguration::Animate(
    Characters::Creature& creature) const
{
    return std::make_unique<Animations::TranslationLegAnimation>(*this, creature);
}

// The wall may be null; the animation then moves and flattens the character alone.
std::unique_ptr<Animations::CrawlLegAnimation> CrawlLegConfiguration::Animate(Characters::Character& character,
                                                                              Engine::SceneObject* wall) const
{
    return std::make_unique<Animations::CrawlLegAnimation>(*this, character, wall);
}

// The animation reads the scale curve but not the duration, so the caller has to turn time into
// progress. Each call gives a fresh object, which hides the egg on its own first frame.
std::unique_ptr<Animations::HatchLegAnimation> HatchLegConfiguration::Animate(Characters::Egg& egg,
                                                                              Characters::Character& character) const
{
    return std::make_unique<Animations::HatchLegAnimation>(*this, egg, character);
}

} // namespace Game::Moves::Configuration
