#pragma once
#include "engine/KeyframeCurve.h"
#include "game/moves/core/LegType.h"

#include <memory>

namespace Engine {
class SceneObject;
}
namespace Game::Characters {
class Character;
}
namespace Game::Moves::Animations {
class CrawlLegAnimation;
}

namespace Game::Moves::Configuration {

// Crawling over a wall: the crawler flattens (scaleY) while the wall's visible part sinks (wallTranslationY).
struct CrawlLegConfiguration {
    Core::LegType type = Core::LegType::CRAWL;
    Engine::KeyframeCurve translationXz;
    Engine::KeyframeCurve scaleY;
    Engine::KeyframeCurve wallTranslationY;

    std::unique_ptr<Animations::CrawlLegAnimation> Animate(Characters::Character& character,
                                                           Engine::SceneObject* wall) const;
};

} // namespace Game::Moves::Configuration
