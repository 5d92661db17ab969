/*
 * Picks the sound for a leg of a move as it starts. PlaySequenceLegAudio finds out at run time
 * which kind of sequence the leg belongs to and passes the leg to the character, egg-push or hatch
 * chooser, which decides by leg type. Walking and flying legs are narrowed further by the
 * character's kind, and bounces by the cell the leg leaves. All choices end in PlayIfAny, so clips
 * can be left unassigned.
 */
#include "game/audio/GameFx.h"

#include "game/characters/Character.h"
#include "game/moves/core/Leg.h"
#include "game/moves/sequences/CharacterSequence.h"
#include "game/moves/sequences/EggPushSequence.h"
#include "game/moves/sequences/HatchSequence.h"
#include "game/slots/Slot.h"

namespace Game::Audio {

using Characters::CharacterType;
using Moves::Core::LegType;

void GameFx::PlayIfAny(const Clip& clip)
{
    if (clip) Play(clip);
}

void GameFx::PlayCharacterLegAudio(const Characters::Character& character, const Moves::Core::Leg& leg)
{
    // There is no default label, so a leg type that is not listed here plays nothing.
    switch (leg.Type()) {
    case LegType::WALK: PlayWalk(character); break;
    case LegType::STOP:
    case LegType::CRAWL_TO_STOP: PlayIfAny(stop); break;
    case LegType::TAKE_OFF: PlayIfAny(takeOff); break;
    case LegType::FLY:
    case LegType::FLY_TO_BOUNCE: PlayFly(character); break;
    case LegType::LAND: PlayIfAny(land); break;
    case LegType::BOUNCE_TO_GROUND:
    case LegType::BOUNCE_TO_BOUNCE: PlayBounce(leg); break;
    // Both clips start in the same call, with no wait between them. The bounce does not go through
    // PlayBounce, so it sounds whatever the From cell holds.
    case LegType::BOUNCE_TO_FALL:
        PlayIfAny(bounce);
        PlayIfAny(fall);
        break;
    case LegType::GROUND_TO_FALL:
    case LegType::FLY_TO_FALL:
    case LegType::JUMP_TO_FALL: PlayIfAny(fall); break;
    case LegType::JUMP:
    case LegType::JUMP_TO_BOUNCE: PlayIfAny(jump); break;
    case LegType::GOAL_REACHED: PlayIfAny(goalReached); break;
    case LegType::PUSHED: PlayIfAny(pushed); break;
    case LegType::CRAWL: PlayIfAny(crawlCockroach); break;
    case LegType::ROTATION:
    case LegType::NOOP:
    case LegType::HATCH: break;
    }
}

void GameFx::PlayWalk(const Characters::Character& character)
{
    switch (character.type) {
    case CharacterType::SNAIL: PlayIfAny(walkSnail); break;
    case CharacterType::SPIDER: PlayIfAny(walkSpider); break;
    case CharacterType::LADYBUG: PlayIfAny(walkLadybug); break;
    case CharacterType::CATERPILLAR: PlayIfAny(walkCaterpillar); break;
    case CharacterType::BEETLE: PlayIfAny(walkBeetle); break;
    case CharacterType::COCKROACH: PlayIfAny(walkCockroach); break;
    default: break;
    }
}

void GameFx::PlayFly(const Characters::Character& character)
{
    if (character.type == CharacterType::BUTTERFLY) PlayIfAny(flyButterfly);
    else if (character.type == CharacterType::BUMBLEBEE) PlayIfAny(flyBumblebee);
}

void GameFx::PlayBounce(const Moves::Core::Leg& leg)
{
    // RunBounceChain starts each bounce leg on the cell just landed on, so From is the cell being
    // bounced off, not the one ahead.
    if (leg.From().HasCharacter()) PlayIfAny(bounce);
}

void GameFx::PlayEggPushLegAudio(const Moves::Core::Leg& leg)
{
    if (leg.Type() == LegType::PUSHED) PlayIfAny(pushed);
    else if (leg.Type() == LegType::GROUND_TO_FALL) PlayIfAny(fall);
}

void GameFx::PlayHatchLegAudio(const Moves::Core::Leg& leg)
{
    if (leg.Type() == LegType::HATCH) PlayIfAny(hatch);
    else if (leg.Type() == LegType::GOAL_REACHED) PlayIfAny(goalReached);
}

void GameFx::PlaySequenceLegAudio(const Moves::Sequences::Sequence& sequence, const Moves::Core::Leg& leg)
{
    // A sequence that matches none of the three casts is silent.
    if (const auto* c = dynamic_cast<const Moves::Sequences::CharacterSequence*>(&sequence))
        PlayCharacterLegAudio(c->GetCharacter(), leg);
    else if (dynamic_cast<const Moves::Sequences::EggPushSequence*>(&sequence))
        PlayEggPushLegAudio(leg);
    else if (dynamic_cast<const Moves::Sequences::HatchSequence*>(&sequence))
        PlayHatchLegAudio(leg);
}

} // namespace Game::Audio
