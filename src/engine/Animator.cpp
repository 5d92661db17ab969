/*
 * Keeps pending triggers as a list without duplicates, apart from a running count of firings, so
 * consuming or resetting a trigger leaves its count alone.
 */
#include "engine/Animator.h"

#include <algorithm>

namespace Engine {

bool Animator::GetBool(const std::string& name) const
{
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name)
{
    // Counted even while pending: setting twice before a consume gives a count of 2 but one
    // pending entry.
    ++triggerCounts_[name];
    if (!IsTriggerPending(name)) pendingTriggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name)
{
    pendingTriggers_.erase(std::remove(pendingTriggers_.begin(), pendingTriggers_.end(), name),
                           pendingTriggers_.end());
}

bool Animator::IsTriggerPending(const std::string& name) const
{
    return std::find(pendingTriggers_.begin(), pendingTriggers_.end(), name) != pendingTriggers_.end();
}

bool Animator::ConsumeTrigger(const std::string& name)
{
    if (!IsTriggerPending(name)) return false;
    ResetTrigger(name);
    return true;
}

int Animator::TriggerCount(const std::string& name) const
{
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

void Animator::Play(const std::string& state, float normalizedTime)
{
    state_ = state;
    normalizedTime_ = normalizedTime;
}

void Animator::Update(float deltaTime)
{
    // A duration of zero or less freezes the time; otherwise it grows past 1 without wrapping.
    if (cycleDuration > 0.0f) normalizedTime_ += deltaTime / cycleDuration;
}

} // namespace Engine
