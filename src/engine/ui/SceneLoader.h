#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// A request to replace a scene with another one by name.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    const std::string& SceneName() const { return sceneName_; }
    bool IsDone() const { return done_; }

private:
    friend class SceneLoader;
    std::string sceneName_;
    bool done_ = false;
};

// Scenes by name: the app registers a builder per scene; a load request is carried out by the main loop between
// two frames (ApplyPending), which empties the scene and builds the named one in it. Building never happens inside
// a frame, so no component sees the tree vanish under it.
class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void UnregisterAll();

    // Asks for the scene to be replaced by the named one; fails with "Scene is not registered: " for an unknown
    // name. A later request for the same scene replaces an earlier one that has not been carried out.
    static std::shared_ptr<const SceneLoadOperation> LoadAsync(Scene& scene, const std::string& name);
    // Builds the named scene into an empty scene at once (start-up).
    static void Load(Scene& scene, const std::string& name);
    // Called by the main loop after each frame: carries out the pending request for this scene, if any.
    // Returns true when the scene was replaced.
    static bool ApplyPending(Scene& scene);
    static bool HasPending(const Scene& scene);
};

} // namespace Engine
