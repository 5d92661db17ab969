#pragma once
#include "engine/Ref.h"

#include <cstddef>

namespace Engine {

class SceneObject;
class Scene;
class Transform;

// Behaviour attached to a scene object. The scene calls, in this order: Awake when the component is created (or,
// on an inactive object, when the object first becomes active), OnEnable, Start before its first Update,
// Update(deltaTime) once per frame while it is enabled and its object is active in the hierarchy, OnDisable, and
// OnDestroy just before it is freed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Scale visibility: hide by scaling the object to zero, show by scaling it back to one.
    void ScaleToZero();
    void ScaleToOne();
    void SetScaleVisibility(bool visible);

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner_ = nullptr;
    std::size_t registryIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    bool destroyed_ = false;
};

} // namespace Engine
