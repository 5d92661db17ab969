/*
 * Owns the trees of scene objects and drives their components from Awake through Update to
 * OnDestroy. Objects belong to their parent or to roots_, while registry_ lists components as
 * plain pointers in the order Update visits them. While a template is being built, awakes wait in
 * a queue until the outermost build ends. Removals that are not immediate wait in queues that
 * Update empties after the components have run.
 */
#include "engine/Scene.h"

#include "engine/Error.h"

#include <algorithm>

namespace Engine {

Scene::Scene() = default;

Scene::~Scene() { Clear(); }

void Scene::Clear()
{
    for (auto* root : Roots()) root->CallOnDestroy();
    roots_.clear();
    removalQueue_.clear();
    componentRemovalQueue_.clear();
    pendingAwakes_.clear();
}

void Scene::ClearForLoad()
{
    std::vector<std::unique_ptr<SceneObject>> kept, gone;
    for (auto& root : roots_) {
        if (!root) continue;
        (root->KeepsOnSceneLoad() && !root->IsDestroyed() ? kept : gone).push_back(std::move(root));
    }
    // The kept roots are back in place before any OnDestroy runs, so a search from a handler sees
    // them and not the ones going, and a root created there stays.
    roots_ = std::move(kept);
    for (auto& root : gone) root->CallOnDestroy();
    gone.clear();
    removalQueue_.clear();
    componentRemovalQueue_.clear();
    pendingAwakes_.clear();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    AttachTo(std::move(object), parent);
    return raw;
}

SceneObject* Scene::Instantiate(const Template& prefab, SceneObject* parent)
{
    if (prefab.IsEmpty()) Fail("Template is empty: ", prefab.name);
    ++buildDepth_;
    SceneObject* root = CreateObject(prefab.name, parent);
    try {
        prefab.build(*root);
    } catch (...) {
        // Without this step a throwing build would leave AwakeIfReady queueing every later
        // component.
        --buildDepth_;
        throw;
    }
    // Only the outermost build flushes: a template that instantiates another reaches depth 2, the
    // inner call returns at 1 and its components wake with the rest.
    if (--buildDepth_ == 0) FlushPendingAwakes();
    return root;
}

void Scene::Destroy(SceneObject* object, DestroyMode mode)
{
    if (!object) return;
    if (mode == DestroyMode::IMMEDIATE) {
        DestroyNow(object);
        return;
    }
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    removalQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component, DestroyMode mode)
{
    if (!component) return;
    if (mode == DestroyMode::IMMEDIATE) {
        DestroyNow(component);
        return;
    }
    componentRemovalQueue_.emplace_back(component);
}

void Scene::DestroyNow(SceneObject* object)
{
    Ref<SceneObject> guard(object);
    object->destroyQueued_ = true;
    object->CallOnDestroy();
    // OnDestroy handlers may have removed the object already.
    if (!guard) return;
    auto owned = Detach(object);
    owned.reset();
}

void Scene::DestroyNow(Component* component)
{
    SceneObject* owner = component->owner_;
    if (!component->destroyed_) {
        // Set before the handlers run, so a destroy call from inside them does not send them
        // again.
        component->destroyed_ = true;
        // A component that never awoke gets neither call, and OnDisable goes only to one that was
        // sent OnEnable.
        if (component->awoken_) {
            if (component->enabledNotified_) {
                component->enabledNotified_ = false;
                component->OnDisable();
            }
            component->OnDestroy();
        }
    }
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it == list.end()) return;
    // Must come before the erase, which frees the component whose registryIndex_ is read here.
    Unregister(component);
    list.erase(it);
}

void Scene::Update(float deltaTime)
{
    deltaTime *= timeScale_;
    time_ += deltaTime;
    // By index: a handler may add another while the frame runs.
    for (std::size_t i = 0; i < frameStartHandlers_.size(); ++i) {
        // Copied, because a handler that adds another can move the vector's storage while it runs.
        FrameHandler handler = frameStartHandlers_[i];
        handler(deltaTime);
    }

    updating_ = true;
    // The count is taken once, so components registered during the frame wait for the next one.
    // The Start pass ends before the first Update, and a component started here is updated in the
    // same frame.
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (c && c->awoken_ && !c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) c->Update(deltaTime);
    }
    updating_ = false;

    FlushRemovals();
    // Compacting waits until holes exceed 64 and outnumber live entries: 65 holes among 129
    // entries trigger it, 65 among 130 do not.
    if (holes_ > 64 && holes_ * 2 > registry_.size()) Compact();
}

std::vector<SceneObject*> Scene::Roots() const
{
    std::vector<SceneObject*> result;
    for (const auto& r : roots_) result.push_back(r.get());
    return result;
}

namespace {
template <typename Pred> void Walk(SceneObject* o, Pred& pred)
{
    // Parents are visited before their children, which decides which match FindWithTag and
    // FindByName return.
    pred(o);
    for (auto* child : o->Children()) Walk(child, pred);
}
} // namespace

SceneObject* Scene::FindWithTag(const std::string& tag) const
{
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Scene::FindAllWithTag(const std::string& tag) const
{
    std::vector<SceneObject*> found;
    auto pred = [&](SceneObject* o) {
        if (o->Tag() == tag && o->ActiveInHierarchy() && !o->IsDestroyed()) found.push_back(o);
    };
    for (auto* r : Roots()) Walk(r, pred);
    return found;
}

SceneObject* Scene::FindByName(const std::string& name) const
{
    SceneObject* found = nullptr;
    auto pred = [&](SceneObject* o) {
        // Unlike the tag searches, this also matches inactive objects.
        if (!found && o->Name() == name) found = o;
    };
    for (auto* r : Roots()) Walk(r, pred);
    return found;
}

void Scene::Register(Component* component)
{
    component->registryIndex_ = registry_.size();
    registry_.push_back(component);
}

void Scene::Unregister(Component* component)
{
    std::size_t i = component->registryIndex_;
    if (i < registry_.size() && registry_[i] == component) {
        // The slot is emptied, not erased, so the other indices hold and the loops in Update do
        // not skip a component.
        registry_[i] = nullptr;
        ++holes_;
    }
}

void Scene::AwakeIfReady(Component* component)
{
    if (buildDepth_ > 0) {
        pendingAwakes_.emplace_back(component);
        return;
    }
    if (component->awoken_ || component->destroyed_ || !component->owner_->ActiveInHierarchy()) return;
    // Set first, so a second call made from inside Awake returns at the check above.
    component->awoken_ = true;
    component->Awake();
    // Tested again because Awake may have disabled, deactivated or destroyed the component.
    if (component->enabled_ && !component->destroyed_ && component->owner_->ActiveInHierarchy() &&
        !component->enabledNotified_) {
        component->enabledNotified_ = true;
        component->OnEnable();
    }
}

void Scene::FlushPendingAwakes()
{
    // Taken out first, because an Awake may instantiate a template, which fills and flushes this
    // queue again.
    auto pending = std::move(pendingAwakes_);
    pendingAwakes_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.Get()) AwakeIfReady(c);
}

void Scene::FlushRemovals()
{
    // Repeats because OnDestroy handlers may queue more removals.
    while (!componentRemovalQueue_.empty() || !removalQueue_.empty()) {
        auto components = std::move(componentRemovalQueue_);
        componentRemovalQueue_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyNow(c);
        auto objects = std::move(removalQueue_);
        removalQueue_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyNow(o);
    }
}

void Scene::Compact()
{
    std::size_t out = 0;
    for (std::size_t i = 0; i < registry_.size(); ++i) {
        if (!registry_[i]) continue;
        // Entries only move down and keep their order: A, hole, B becomes A, B with B at index 1.
        registry_[i]->registryIndex_ = out;
        registry_[out++] = registry_[i];
    }
    registry_.resize(out);
    holes_ = 0;
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject* object)
{
    auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == object; });
    if (it == siblings.end()) Fail("Object is not in the scene: ", object->Name());
    auto owned = std::move(*it);
    siblings.erase(it);
    object->parent_ = nullptr;
    return owned;
}

void Scene::AttachTo(std::unique_ptr<SceneObject> object, SceneObject* parent)
{
    // Read before parent_ changes, so the comparison below can tell whether the move switched the
    // object on or off.
    bool wasActive = object->ActiveInHierarchy();
    SceneObject* raw = object.get();
    raw->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    raw->RefreshActiveInHierarchy();
    bool nowActive = raw->ActiveInHierarchy();
    if (wasActive != nowActive) {
        // Re-parenting changes activation like toggling an ancestor would.
        bool saved = raw->activeSelf_;
        if (saved) raw->NotifyActivation(nowActive);
    }
}

} // namespace Engine
