/*
 * Runs a group of transformations on one object as a unit, passing each call to them in list
 * order. If two write the same axis, the later one wins.
 */
#include "framework/ui/Transformations.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace Quillon::UI::Core {

Transformations::Transformations(Engine::SceneObject& target, std::vector<Transformation> transformations)
    : target_(&target), transformations_(std::move(transformations))
{
}

void Transformations::SetStartValues()
{
    for (auto& t : transformations_) t.Update(0.0f);
}

void Transformations::SetProgress(float progress)
{
    for (auto& t : transformations_) t.SetProgress(progress);
}

void Transformations::Update(float time)
{
    for (auto& t : transformations_) t.Update(time);
}

bool Transformations::IsDone() const
{
    // The group finishes with its slowest member; an empty group is done at once.
    return std::all_of(transformations_.begin(), transformations_.end(), [](const auto& t) { return t.IsDone(); });
}

void Transformations::RevertToDefaults()
{
    Engine::SceneObject* target = target_.Get();
    if (!target) return;
    Engine::Transform& t = target->GetTransform();
    // Only the transform is reset, not the timers, so a later update of an unfinished animation
    // overwrites this pose.
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    // The quaternion's w comes first, making this the identity rotation.
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Transformations Transformations::ReversedInPlace() const
{
    Engine::SceneObject* target = target_.Get();
    if (!target) Engine::Fail("Transformations target is gone: ", "ReversedInPlace");
    std::vector<Transformation> reversed;
    reversed.reserve(transformations_.size());
    // Each member turns around at its own point in time, keeping the list order.
    for (const auto& t : transformations_) reversed.push_back(t.ReversedInPlace());
    return Transformations(*target, std::move(reversed));
}

} // namespace Quillon::UI::Core
