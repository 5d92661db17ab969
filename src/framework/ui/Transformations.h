#pragma once
#include "engine/Ref.h"
#include "framework/ui/Transformation.h"

#include <vector>

namespace Quillon::UI::Core {

// The transformations of one definition, all on one element, applied in order.
class Transformations {
public:
    Transformations(Engine::SceneObject& target, std::vector<Transformation> transformations);

    void SetStartValues();
    // The raw progress on each (no timer, no curve).
    void SetProgress(float progress);
    void Update(float time);
    bool IsDone() const;
    // Local position zero, scale one, no rotation.
    void RevertToDefaults();
    Transformations ReversedInPlace() const;

    const std::vector<Transformation>& All() const { return transformations_; }
    Engine::SceneObject* Target() const { return target_.Get(); }

private:
    Engine::Ref<Engine::SceneObject> target_;
    std::vector<Transformation> transformations_;
};

} // namespace Quillon::UI::Core
