/*
 * Gathers the tuning values and one configuration record per kind of leg. The records come with
 * their leg types preset and their curves empty; LegConfigurationReader fills in the curves and
 * checks types named in the data against the presets. Animations keep pointers into these records,
 * so the instance must outlive them.
 */
#pragma once
#include "engine/KeyframeCurve.h"
#include "game/moves/configuration/CrawlLegConfiguration.h"
#include "game/moves/configuration/HatchLegConfiguration.h"
#include "game/moves/configuration/TranslationLegConfiguration.h"

namespace Game::Assets {

// The timings and curves of every leg of the move engine; one instance, shared through SharedAssets::lc.
struct LegConfiguration {
    using TranslationLegConfiguration = Moves::Configuration::TranslationLegConfiguration;
    using CrawlLegConfiguration = Moves::Configuration::CrawlLegConfiguration;
    using HatchLegConfiguration = Moves::Configuration::HatchLegConfiguration;

    // The defaults of the plain numbers here apply only to an instance built in code, since the
    // reader requires every one of them in the data.
    float characterRotationDuration = 0.15f;
    float goalReachedAnimationDuration = 0.6f;
    // 0 = flat, 1 = turned over by half a turn.
    Engine::KeyframeCurve goalReachedTileRotationCurve;
    // Evaluated at the same progress as the tile curve, so the two run side by side over the whole
    // leg.
    Engine::KeyframeCurve goalReachedCharacterScaleCurve;
    // A falling creature's uniform scale as a function of its height.
    Engine::KeyframeCurve fallScaleCurve;
    float standardFallDuration = 0.5f;
    // Fraction of the stop leg after which a caterpillar starts to retreat.
    float retreatDelayStopDurationMultiplier = 0.5f;
    // The reader accepts whole numbers from 1 to 1000.
    int retreatTravelDistance = 1;
    float retreatWalkDuration = 0.25f;
    float retreatStopDuration = 0.25f;

    // The type, not the field's name, decides whether TranslationLegAnimation shrinks the creature
    // by height or triggers a bounce, so a wrong tag here changes behaviour. The empty braces are
    // the curves, and an empty curve leaves its part of the position alone.
    TranslationLegConfiguration walk{Moves::Core::LegType::WALK, {}, {}};
    TranslationLegConfiguration stop{Moves::Core::LegType::STOP, {}, {}};
    TranslationLegConfiguration groundToFall{Moves::Core::LegType::GROUND_TO_FALL, {}, {}};
    TranslationLegConfiguration takeOff{Moves::Core::LegType::TAKE_OFF, {}, {}};
    TranslationLegConfiguration fly{Moves::Core::LegType::FLY, {}, {}};
    TranslationLegConfiguration land{Moves::Core::LegType::LAND, {}, {}};
    TranslationLegConfiguration flyToFall{Moves::Core::LegType::FLY_TO_FALL, {}, {}};
    TranslationLegConfiguration flyToBounce{Moves::Core::LegType::FLY_TO_BOUNCE, {}, {}};
    TranslationLegConfiguration bounceToGround{Moves::Core::LegType::BOUNCE_TO_GROUND, {}, {}};
    TranslationLegConfiguration bounceToBounce{Moves::Core::LegType::BOUNCE_TO_BOUNCE, {}, {}};
    TranslationLegConfiguration bounceToFall{Moves::Core::LegType::BOUNCE_TO_FALL, {}, {}};
    TranslationLegConfiguration jump{Moves::Core::LegType::JUMP, {}, {}};
    TranslationLegConfiguration jumpToBounce{Moves::Core::LegType::JUMP_TO_BOUNCE, {}, {}};
    TranslationLegConfiguration jumpToFall{Moves::Core::LegType::JUMP_TO_FALL, {}, {}};
    TranslationLegConfiguration pushed{Moves::Core::LegType::PUSHED, {}, {}};
    // The values follow the member order of CrawlLegConfiguration: type, translationXz, scaleY,
    // wallTranslationY. A member added in the middle there shifts them.
    CrawlLegConfiguration crawl{Moves::Core::LegType::CRAWL, {}, {}, {}};
    CrawlLegConfiguration crawlToStop{Moves::Core::LegType::CRAWL_TO_STOP, {}, {}, {}};
    // This record carries its own duration, unlike the crawl legs.
    HatchLegConfiguration hatch{Moves::Core::LegType::HATCH, {}, 1.0f};
};

} // namespace Game::Assets
