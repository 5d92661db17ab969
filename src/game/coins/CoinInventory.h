#pragma once
#include "engine/Component.h"
#include "game/coins/CoinStep.h"
#include "framework/data/StatePositions.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace Game::Persistence {
class Progress;
}

namespace Game::Coins {

// The coin display: shows the balance and, when it changed, slides in, counts from the old to the new amount and
// slides away. Its position and text are plain state that the screen's rectangle and text element take over.
class CoinInventory : public Engine::Component {
public:
    enum class State : std::int32_t {
        INACTIVE = 0,
        SIMPLE_IN = 1,
        SIMPLE_COUNT = 2,
        SIMPLE_OUT = 3,
        SEQUENCE_IN = 4,
        SEQUENCE_COUNT = 5,
        SEQUENCE_OUT = 6
    };
    // Vertical anchored positions: from = shown, to = slid away.
    struct YSpan {
        float from = 0.0f;
        float to = 0.0f;
    };

    CoinInventory(Persistence::Progress& owner, CoinStep in, CoinStep count, CoinStep out, YSpan y);

    Persistence::Progress* progress;
    // Plays the coin-increase clip.
    std::function<void()> coinIncrease;
    YSpan ySpan;
    // A display that its screen always shows (the main menu's) counts in place and never slides away.
    bool alwaysShown = false;

    // Display state.
    glm::vec2 anchoredPosition{0.0f};
    std::string amountText;

    void AnimateIfCoinsChanged();
    // Shows `amount` at once as the amount it stands at, with no animation: the next count starts from there.
    // For a display that sat unseen while the balance changed elsewhere.
    void TakeOver(std::int32_t amount);
    void StartAnimatingIn();
    void StartAnimatingOut();
    void CountIfCoinsChanged();
    void RestartTimers();

    State GetState() const { return state; }
    std::int32_t Coins() const { return coins; }
    std::int32_t PreviousCoins() const { return previousCoins; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    bool SlideIn(float deltaTime);
    bool Count(float deltaTime);
    bool SlideOut(float deltaTime);
    glm::vec2 WithY(float y) const { return {anchoredPosition.x, y}; }

    Quillon::Data::Core::StatePositions inPositions;
    Quillon::Data::Core::StatePositions outPositions;
    CoinStep inTimer;
    CoinStep countTimer;
    CoinStep outTimer;
    std::int32_t coins = 0;
    std::int32_t previousCoins = 0;
    State state = State::INACTIVE;
};

} // namespace Game::Coins
