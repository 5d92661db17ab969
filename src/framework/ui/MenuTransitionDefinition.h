#pragma once
#include "engine/Json.h"
#include "framework/timers/ProgressTimer.h"
#include "framework/ui/MenuTransition.h"
#include "framework/ui/TransformationsDefinition.h"

#include <optional>

namespace Quillon::UI::Core {

class Menu;

// A designer's menu change: what the menu being left plays and what the menu being entered plays.
// Shared by reference between the transitions that use it.
struct MenuTransitionDefinition {
    TransformationsDefinition origin;
    TransformationsDefinition destination;

    // Reversed, the leaving menu plays the entering animation backwards and the entering menu the leaving one,
    // both mirrored within the definition's total duration so that they end together.
    MenuTransition Instantiate(const Engine::UI::RectTransform& canvas, Menu& originMenu, Menu& destinationMenu,
                               bool reversed) const;
    float GetTotalDuration() const;
    // A linear timer over the total duration; none when that is 0.
    std::optional<Timers::ProgressTimer> CreateOptionalVeilTimer() const;
};

MEADOW_JSON_RECORD(MenuTransitionDefinition, origin, destination)

} // namespace Quillon::UI::Core
