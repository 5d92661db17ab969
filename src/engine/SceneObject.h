#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene tree: owns its children and its components.
class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // A root object so marked outlives the replacement of its scene by another (SceneLoader).
    void KeepOnSceneLoad(bool keep = true) { keepOnSceneLoad_ = keep; }
    bool KeepsOnSceneLoad() const { return keepOnSceneLoad_; }

    bool ActiveSelf() const { return activeSelf_; }
    // Cached: refreshed whenever an object's own flag or its parent changes.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once the object has been queued for removal at the end of the frame (or removed).
    bool IsDestroyed() const { return destroyQueued_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    SceneObject* Parent() const { return parent_; }
    // Moves the object under another parent (nullptr: a root of the scene), keeping its world pose by default.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return children_.at(index).get(); }
    std::vector<SceneObject*> Children() const;
    SceneObject* FindChild(const std::string& name) const;
    // Finds a descendant by a path of names separated by '/'.
    SceneObject* Find(const std::string& path) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    SceneObject* CreateChild(std::string name);

    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T> T* GetComponent() const
    {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <typename T> T* GetComponentInParent() const
    {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> AllComponents() const;

    // Scale visibility: hide by scaling to zero, show by scaling back to one.
    void ScaleToZero() { transform_.SetLocalScale(glm::vec3(0.0f)); }
    void ScaleToOne() { transform_.SetLocalScale(glm::vec3(1.0f)); }
    void SetScaleVisibility(bool visible) { visible ? ScaleToOne() : ScaleToZero(); }

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool becameActive);
    void RefreshActiveInHierarchy();
    void CallOnDestroy();
    template <typename T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
    }

    Scene& scene_;
    std::string name_;
    std::string tag_;
    bool keepOnSceneLoad_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    SceneObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

} // namespace Engine
