/*
 * Plans the whole move of a crawling creature as a list of legs, looking one cell ahead from the
 * slot it stands on. A wall in the way picks crawl legs, which are given the wall's visible
 * object; open ground picks walk, stop or fall legs. Falling off, retreating and finishing go
 * through GroundMovement's static methods, so a change there alters both movements.
 */
#include "game/characters/CrawlMovement.h"

#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/characters/GroundMovement.h"
#include "game/moves/animations/CrawlLegAnimation.h"
#include "game/moves/animations/TranslationLegAnimation.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/slots/Slot.h"
#include "game/slots/Wall.h"

namespace Game::Characters {

using Moves::Core::Leg;

namespace {
// The visible part of the wall that the crawl animation moves.
Engine::SceneObject* MainWallObject(Engine::SceneObject* wallObject)
{
    // Null comes back both for no wall object and for an object without a Wall component;
    // CreateMove hands the result to the crawl animation as it is.
    if (!wallObject) return nullptr;
    if (auto* wall = wallObject->GetComponent<Slots::Wall>()) return wall->mainWallObject.Get();
    return nullptr;
}
} // namespace

// fromSlot must hold a character, and each slot the loop stands on needs a neighbour in the
// direction, since both are dereferenced directly.
std::unique_ptr<Moves::Core::Move> CrawlMovement::CreateMove(Slot& fromSlot, const Direction& direction)
{
    const Assets::SharedAssets& a = SharedAssetsOrFail();
    const Assets::LegConfiguration& lc = *a.lc;
    Character& character = *fromSlot.GetCharacter();
    LegList legs;
    std::unique_ptr<Move> retreat;
    ConsiderAddingRotationLeg(legs, character, fromSlot, direction, a);

    Slot* current = &fromSlot;
    // Walled and open cells cost the same: with travelDistance 2, a wall before the first free
    // cell and none before the second, the plan is one crawl leg and one walk leg.
    for (int step = 0; step < travelDistance; ++step) {
        Slot& next = *current->GetNeighborInDirection(direction);
        if (current->HasWallInDirection(direction)) {
            Engine::SceneObject* wall = MainWallObject(current->GetWallInDirectionOrNull(direction));
            if (next.HasPlatform() && next.HasCharacter()) {
                legs.push_back(std::make_unique<Leg>(lc.crawlToStop.Animate(character, wall), *current, next,
                                                     crawlToStopDuration));
                // Has to follow the crawl leg above, because the retreat's delay is worked out
                // from the legs planned so far.
                retreat = GroundMovement::ConsiderCreatingRetreatMove(legs, next, direction, stopDuration, a);
                break;
            }
            if (next.HasPlatform() && next.HasEgg()) {
                legs.push_back(std::make_unique<Leg>(lc.crawlToStop.Animate(character, wall), *current, next,
                                                     crawlToStopDuration));
                break;
            }
            if (next.HasPlatform()) {
                legs.push_back(
                    std::make_unique<Leg>(lc.crawl.Animate(character, wall), *current, next, crawlDuration));
                current = &next;
                continue;
            }
            legs.push_back(std::make_unique<Leg>(lc.crawl.Animate(character, wall), *current, next, crawlDuration));
            legs.push_back(
                std::make_unique<Leg>(lc.groundToFall.Animate(character), *current, next, lc.standardFallDuration));
            break;
        }
        // From here on there is no wall. The platform is tested first, so the character and egg
        // checks below concern cells that have one.
        if (!next.HasPlatform()) {
            GroundMovement::AddLegsForSlotWithoutPlatform(legs, character, *current, next, walkDuration, a);
            break;
        }
        if (next.HasCharacter()) {
            AddStopLeg(legs, character, *current, next, stopDuration, a);
            retreat = GroundMovement::ConsiderCreatingRetreatMove(legs, next, direction, stopDuration, a);
            break;
        }
        if (next.HasEgg()) {
            AddStopLeg(legs, character, *current, next, stopDuration, a);
            break;
        }
        legs.push_back(std::make_unique<Leg>(lc.walk.Animate(character), *current, next, walkDuration));
        current = &next;
    }

    return GroundMovement::FinishWalk(std::move(legs), fromSlot, character, direction, std::move(retreat), a);
}

} // namespace Game::Characters
