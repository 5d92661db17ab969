#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/WorldPointerTarget.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Camera;
}

namespace Game::Levels {

class InputManager;

// The invisible plane over the board that takes the pointers no interface element takes, and turns them into
// points on the board by the camera's ray. Its collider is the rectangle of `size` centred on its object, at
// the object's height.
class InputPlane : public Engine::Component, public Engine::UI::WorldPointerTarget {
public:
    Engine::Ref<InputManager> inputManager;
    // The camera whose rays are cast; the main camera when empty.
    Engine::Ref<Engine::Camera> theCamera;
    glm::vec2 size{100.0f, 100.0f};
    // While set, a press on the board goes here (the editor's tools) instead of to play, and drags and lifts are
    // left alone.
    std::function<void(const glm::vec3& hit)> boardPress;
    // With boardPress: where a pressed pointer moves on the board (the editor paints along the drag).
    std::function<void(const glm::vec3& hit)> boardDrag;

    void OnWorldPointerDown(const Engine::UI::PointerEventData& data) override;
    void OnWorldPointerMove(const Engine::UI::PointerEventData& data) override;
    void OnWorldPointerUp(const Engine::UI::PointerEventData& data) override;

    // Where the ray through the screen point meets the plane; false when it misses the collider.
    bool RaycastPlane(const glm::vec2& screenPoint, glm::vec3& hit) const;

private:
    glm::vec3 previousPosition{0.0f};
};

} // namespace Game::Levels
