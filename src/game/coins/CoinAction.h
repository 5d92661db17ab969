#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/audio/Audio.h"

#include <functional>
#include <memory>

namespace Game::Coins {

class Expenditure;

// A button that costs coins: it checks the price against the balance, takes the coins and only then runs its
// action; when the balance is too low it shows a notice for a while instead.
class CoinAction : public Engine::Component {
public:
    Engine::SceneObject* notEnoughCoins = nullptr;
    Expenditure* expenditure = nullptr;
    int cost = 0;
    std::shared_ptr<Engine::AudioClip> successSound;
    std::shared_ptr<Engine::AudioClip> failSound;
    std::function<void()> action;
    // How long the not-enough notice stays, in game time.
    float notEnoughSeconds = 2.0f;

    // The button's click handler.
    void Trigger();
    void disableNotEnough();

protected:
    void Start() override { disableNotEnough(); }
    void Update(float deltaTime) override;

private:
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    float noticeTimeLeft = 0.0f;
};

} // namespace Game::Coins
