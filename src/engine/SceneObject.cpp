/*
 * Keeps the object tree's active state and passes its changes to components, and also moves,
 * searches and tears down objects. A changed flag is first spread through the cached state of the
 * whole subtree and only then announced, so callbacks see the new state. Components come in
 * through Attach and get their last callbacks from CallOnDestroy, while the destructor unregisters
 * and frees those still held.
 */
#include "engine/SceneObject.h"

#include "engine/Error.h"
#include "engine/Scene.h"

#include <algorithm>

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject()
{
    // Children first, then own components, newest first.
    children_.clear();
    while (!components_.empty()) {
        // The scene's registry holds raw pointers, so the component is taken out of it while it
        // still exists.
        scene_.Unregister(components_.back().get());
        components_.pop_back();
    }
}

void SceneObject::RefreshActiveInHierarchy()
{
    // A root counts as having an active parent. The parent's cached flag is read here, so it has
    // to be refreshed before its children's.
    bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    activeInHierarchy_ = active;
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    // Under an inactive parent the flag still changes, but the effective state stays false and no
    // component is told.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (parentActive) NotifyActivation(active);
}

void SceneObject::NotifyActivation(bool becameActive)
{
    // Only objects whose own flag is on change state along with an ancestor.
    if (!activeSelf_) return;
    // Callbacks may add components and so reallocate the vector; indexing and rereading the size
    // survive that where an iterator would not.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (becameActive) {
            if (!c->awoken_)
                scene_.AwakeIfReady(c);
            else if (c->enabled_ && !c->enabledNotified_) {
                // Set before the callback, so an OnEnable that deactivates its own object finds
                // the flag set and gets the matching OnDisable.
                c->enabledNotified_ = true;
                c->OnEnable();
            }
        } else if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
    }
    for (auto* child : Children()) child->NotifyActivation(becameActive);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays)
{
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this)))
        Fail("Cannot parent an object under itself: ", name_);
    // World values follow the parent chain, so they must be read before the object is detached.
    glm::vec3 position = transform_.Position();
    glm::quat rotation = transform_.Rotation();
    glm::vec3 scale = transform_.LossyScale();
    scene_.AttachTo(scene_.Detach(this), newParent);
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        glm::vec3 parentScale = newParent ? newParent->transform_.LossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. A parent
        // scale of zero has no inverse, so the world value is then stored undivided.
        auto divide = [](float v, float s) { return s == 0.0f ? v : v / s; };
        transform_.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)});
    }
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> result;
    result.reserve(children_.size());
    for (const auto& c : children_) result.push_back(c.get());
    return result;
}

SceneObject* SceneObject::FindChild(const std::string& name) const
{
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::Find(const std::string& path) const
{
    const SceneObject* current = this;
    std::size_t start = 0;
    // For "a/b" the first pass looks up "a" and moves start to 2, and the second finds no further
    // slash, looks up "b" and stops. A missing name makes current null, which ends the walk and is
    // returned.
    while (current && start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        current = current->FindChild(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<SceneObject*>(current);
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const
{
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

SceneObject* SceneObject::CreateChild(std::string name) { return scene_.CreateObject(std::move(name), this); }

std::vector<Component*> SceneObject::AllComponents() const
{
    std::vector<Component*> result;
    for (const auto& c : components_)
        if (!c->destroyed_) result.push_back(c.get());
    return result;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // The owner and the component list are set up before this, because waking can run code that
    // looks up sibling components through the owner.
    scene_.Register(raw);
    scene_.AwakeIfReady(raw);
}

void SceneObject::CallOnDestroy()
{
    for (auto* child : Children()) child->CallOnDestroy();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        // Marked before the callbacks, so lookups no longer return the component and a second call
        // skips it. One that was never awoken gets neither callback.
        c->destroyed_ = true;
        if (c->awoken_) {
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
            c->OnDestroy();
        }
    }
}

} // namespace Engine
