#pragma once
#include "engine/Component.h"
#include "engine/Transform.h"

#include <glm/glm.hpp>
#include <vector>

namespace App::Art {

// Small endless motions of markers and pointers; each drives its own object's local transform.

// Breathes the local scale between 1 - amount and 1 + amount.
class Pulse : public Engine::Component {
public:
    float period = 1.0f;
    float amount = 0.08f;

protected:
    void Update(float deltaTime) override;

private:
    float time_ = 0.0f;
};

// Moves along an axis and back (a pointer's tapping).
class Bob : public Engine::Component {
public:
    glm::vec3 axis{0, 1, 0};
    float period = 0.9f;
    float distance = 0.12f;

protected:
    void Start() override { base_ = GetTransform().LocalPosition(); }
    void Update(float deltaTime) override;

private:
    glm::vec3 base_{0.0f};
    float time_ = 0.0f;
};

// Turns about the local up axis at a steady rate.
class Spin : public Engine::Component {
public:
    float degreesPerSecond = 30.0f;

protected:
    void Update(float deltaTime) override;
};

// Places its object a distance ahead of the main camera when it starts (effects spawned at the camera).
class AheadOfCamera : public Engine::Component {
public:
    float distance = 6.0f;

protected:
    void Start() override;
};

// Shakes its object from side to side for a moment when asked, dying away (a tap on something not to be had).
class Shake : public Engine::Component {
public:
    float duration = 0.35f;
    float distance = 12.0f;
    int swings = 3;

    void Play();
    bool IsShaking() const { return time_ < duration; }

protected:
    void Update(float deltaTime) override;

private:
    glm::vec3 base_{0.0f};
    float time_ = 1e9f;
};

// Turns a pointing hand to the viewer with its finger (its local -y) along the move its parent faces, as the
// move shows on the screen, for any direction of move and any camera; and lifts it towards the viewer, along the
// line of sight (so it stays where it is on the screen), as far as keeps the whole hand above the board.
class FaceViewerAlongMove : public Engine::Component {
public:
    // The hand's shape, as points of its own frame (its mesh's vertices will do), and how far it moves back
    // along its local y while it taps; its lowest point stays this high above the board.
    std::vector<glm::vec3> outline;
    float tapDistance = 0.0f;
    float clearance = 0.05f;

protected:
    void Update(float deltaTime) override;
};

} // namespace App::Art
