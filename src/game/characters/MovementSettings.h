#pragma once

namespace Game::Characters {

enum class MovementKind { GROUND, JUMPING, FLYING, CRAWL, PUSH };

// The movement of one creature kind with the fields of that movement; fields a kind does not use are ignored.
// Which kind has which field is listed once, with the creature settings' reader; a new creature's movement
// component is handed its kind's fields from here.
struct MovementSettings {
    MovementKind movement = MovementKind::GROUND;
    int travelDistance = 1;
    float walkDuration = 0.25f;
    float stopDuration = 0.3f;
    float jumpDuration = 0.4f;
    float jumpToBounceDuration = 0.4f;
    float jumpToFallDuration = 0.6f;
    float takeOffDuration = 0.25f;
    float flyDuration = 0.3f;
    float landDuration = 0.25f;
    float flyToBounceDuration = 0.35f;
    float bounceToBounceDuration = 0.4f;
    float bounceToGroundDuration = 0.4f;
    float bounceToFallDuration = 0.6f;
    float crawlDuration = 0.45f;
    float crawlToStopDuration = 0.5f;
    float pushedDelay = 0.08f;
    float pushedDuration = 0.3f;
};

// What a movement component holds until the creature settings hand it its kind's values.
inline constexpr MovementSettings DEFAULT_MOVEMENT{};

} // namespace Game::Characters
