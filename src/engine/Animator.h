#pragma once
#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

// An animation controller reduced to what the game drives: named boolean parameters, trigger parameters and a
// current state that plays from a normalised time. How a state looks is up to whoever draws the object; it reads
// the parameters, consumes the pending triggers and follows the state's normalised time.
class Animator : public Component {
public:
    // Length of one cycle of a state in seconds; the normalised time advances by deltaTime / cycleDuration.
    float cycleDuration = 1.0f;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    // False for a parameter that was never set.
    bool GetBool(const std::string& name) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerPending(const std::string& name) const;
    // Answers whether the trigger was pending and clears it (the drawer's side).
    bool ConsumeTrigger(const std::string& name);
    // How many times a trigger has fired since the animator was created.
    int TriggerCount(const std::string& name) const;

    // Plays the state from a normalised time (0 = start of its cycle, 1 = one full cycle later).
    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& CurrentState() const { return state_; }
    float NormalizedTime() const { return normalizedTime_; }

protected:
    void Update(float deltaTime) override;

private:
    std::map<std::string, bool> bools_;
    std::vector<std::string> pendingTriggers_;
    std::map<std::string, int> triggerCounts_;
    std::string state_ = "idle";
    float normalizedTime_ = 0.0f;
};

} // namespace Engine
