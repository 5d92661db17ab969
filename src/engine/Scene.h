#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class DestroyMode { SAFE, IMMEDIATE };

// Owns the root objects and runs frames: frame-start handlers (input delivery), then Start for components that
// have not started, then Update of every enabled component active in the hierarchy (creation order), then the
// removal of what was queued for the end of the frame.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Template& prefab, SceneObject* parent = nullptr);

    void Destroy(SceneObject* object, DestroyMode mode = DestroyMode::SAFE);
    void Destroy(Component* component, DestroyMode mode = DestroyMode::SAFE);

    void Update(float deltaTime);

    std::vector<SceneObject*> Roots() const;
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
    // Depth-first search by object name over the whole scene.
    SceneObject* FindByName(const std::string& name) const;
    template <typename T> T* FindComponent(bool includeInactive = false) const
    {
        for (const auto& root : roots_)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    float Time() const { return time_; }
    // Scales the delta time handed to components (1 = real time).
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float TimeScale() const { return timeScale_; }

    using FrameHandler = std::function<void(float deltaTime)>;
    // Runs at the start of every frame, before any component; used to deliver queued input.
    void AddFrameStartHandler(FrameHandler handler) { frameStartHandlers_.push_back(std::move(handler)); }

    // Removes every object at once (used when a scene is replaced or the game quits).
    void Clear();
    // Removes every root object except those marked KeepOnSceneLoad (used when a scene replaces another).
    void ClearForLoad();

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component* component);
    void Unregister(Component* component);
    void AwakeIfReady(Component* component);
    void DestroyNow(SceneObject* object);
    void DestroyNow(Component* component);
    void FlushPendingAwakes();
    void FlushRemovals();
    void Compact();
    std::unique_ptr<SceneObject> Detach(SceneObject* object);
    void AttachTo(std::unique_ptr<SceneObject> object, SceneObject* parent);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> registry_;
    std::size_t holes_ = 0;
    std::vector<Ref<Component>> pendingAwakes_;
    int buildDepth_ = 0;
    std::vector<Ref<SceneObject>> removalQueue_;
    std::vector<Ref<Component>> componentRemovalQueue_;
    std::vector<FrameHandler> frameStartHandlers_;
    float time_ = 0.0f;
    float timeScale_ = 1.0f;
    bool updating_ = false;
};

} // namespace Engine
