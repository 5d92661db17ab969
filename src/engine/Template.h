#pragma once
#include <functional>
#include <string>

namespace Engine {

class SceneObject;

// A prefab: builds an object tree with configured components. Instantiate makes the root object (named as the
// template) under a parent and lets the template fill it in; the tree's components are woken once it is complete.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    bool IsEmpty() const { return !build; }
};

} // namespace Engine
