#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine {
class Animator;
}

namespace App::Art {

// How a part moves: a turn about a local axis and a shift along one, each a sine of the idle cycle and of the
// moving cycle, blended by whether the creature is moving.
struct PartMotion {
    glm::vec3 axis{1, 0, 0};
    float idleDegrees = 0.0f;
    float moveDegrees = 0.0f;
    glm::vec3 shift{0.0f};
    float idleShift = 0.0f;
    float moveShift = 0.0f;
    // Phase offset (radians) so legs, segments and wings alternate.
    float phase = 0.0f;
    // Cycles per idle cycle (whole numbers keep the idle loop seamless).
    float idleFrequency = 1.0f;
    // Cycles per moving cycle.
    float moveFrequency = 1.0f;
    // Held while moving: a lifted wing, a raised head.
    float moveHoldDegrees = 0.0f;
};

struct PosedPart {
    Engine::Ref<Engine::SceneObject> object;
    glm::vec3 basePosition{0.0f};
    glm::quat baseRotation{1, 0, 0, 0};
    PartMotion motion;
};

// Poses a creature's parts each frame from its Animator: the idle state's cycle, the moving cycle while "moving"
// is on, and a squash of the whole body when "bouncedOn" fires. Sits on the creature's visual root, whose scale
// it owns (the intro's growth scales the creature's root object, above it).
class CreaturePoser : public Engine::Component {
public:
    std::vector<PosedPart> parts;
    // Seconds per moving cycle and per squash; depth of the squash.
    float moveCycle = 0.4f;
    float squashDuration = 0.35f;
    float squashDepth = 0.35f;
    // Size of the whole creature (its parts are modelled for a scale of 1).
    float scale = 1.0f;
    // Seconds to blend between idle and moving.
    float blendTime = 0.12f;

    // Remembers the part's current local pose as its base.
    void AddPart(Engine::SceneObject& object, const PartMotion& motion);

    float MovingBlend() const { return moving_; }

protected:
    void Update(float deltaTime) override;

private:
    Engine::Animator* FindAnimator();

    Engine::Ref<Engine::Animator> animator_;
    float moving_ = 0.0f;
    float movePhase_ = 0.0f;
    // < 0: no squash playing; else seconds into it.
    float squash_ = -1.0f;
};

} // namespace App::Art
