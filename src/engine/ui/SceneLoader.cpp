/*
 * Holds two function-local maps, builders by name and one waiting request per scene address.
 * LoadAsync only checks the name and files a request; ApplyPending later takes it out, clears the
 * scene, runs the builder through Load and marks the operation done. The caller sees that through
 * the shared pointer it got.
 */
#include "engine/ui/SceneLoader.h"

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, SceneLoader::Builder>& Builders()
{
    // Created on first call, so registration works even from another file's static initialiser.
    static std::map<std::string, SceneLoader::Builder> builders;
    return builders;
}

std::map<const Scene*, std::shared_ptr<SceneLoadOperation>>& Pending()
{
    static std::map<const Scene*, std::shared_ptr<SceneLoadOperation>> pending;
    return pending;
}

} // namespace

void SceneLoader::Register(const std::string& name, Builder builder)
{
    if (!builder) Fail("Scene builder is empty: ", name);
    Builders()[name] = std::move(builder);
}

bool SceneLoader::IsRegistered(const std::string& name) { return Builders().count(name) != 0; }

void SceneLoader::UnregisterAll()
{
    Builders().clear();
    Pending().clear();
}

std::shared_ptr<const SceneLoadOperation> SceneLoader::LoadAsync(Scene& scene, const std::string& name)
{
    if (!IsRegistered(name)) Fail("Scene is not registered: ", name);
    auto operation = std::make_shared<SceneLoadOperation>(name);
    // Overwriting drops an earlier request; whoever holds that operation sees IsDone stay false.
    Pending()[&scene] = operation;
    return operation;
}

void SceneLoader::Load(Scene& scene, const std::string& name)
{
    auto found = Builders().find(name);
    if (found == Builders().end()) Fail("Scene is not registered: ", name);
    Log::Info("Loading scene " + name);
    // A copy: the builder may register scenes itself.
    const Builder builder = found->second;
    builder(scene);
}

bool SceneLoader::ApplyPending(Scene& scene)
{
    auto found = Pending().find(&scene);
    if (found == Pending().end()) return false;
    const std::shared_ptr<SceneLoadOperation> operation = found->second;
    // Erased before the builder runs, so a LoadAsync the builder makes for this scene survives
    // until the next call.
    Pending().erase(found);
    // Objects marked to outlive the load (the runtime settings) stay; everything else goes.
    scene.ClearForLoad();
    Load(scene, operation->SceneName());
    operation->done_ = true;
    return true;
}

bool SceneLoader::HasPending(const Scene& scene) { return Pending().count(&scene) != 0; }

} // namespace Engine
