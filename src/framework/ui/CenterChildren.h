#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Graphic;
}

namespace Quillon::UI::Core {

// Keeps a row of texts and images horizontally centred on x = 0: once on its first active frame, then whenever
// a text below it asks (RefreshAncestors). Texts count with the width their content needs.
class CenterChildren : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::UI::Graphic>> children;

    void Center();
    // Center() on every active CenterChildren on the object and its ancestors, nearest first.
    static void RefreshAncestors(Engine::SceneObject& object);

    static float LeftExtreme(const Engine::UI::Graphic& child);
    static float RightExtreme(const Engine::UI::Graphic& child);
    bool IsCentered() const { return centered; }

protected:
    void Update(float deltaTime) override;

private:
    bool centered = false;
};

} // namespace Quillon::UI::Core
