/*
 * Dresses one level button to match its state. Customize finds the button and label beneath the
 * level button, looks up the theme colour of that level, and sets star, background, label and
 * edge. The theme colour shows in the background of completed levels and in the edge of unlocked
 * ones that are not current. The unlockable state also passes the price on to the CoinAction.
 */
#include "game/ui/main/GameLevelButtonCustomizer.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/levels/LevelButton.h"
#include "game/assets/Theme.h"
#include "game/coins/CoinAction.h"
#include "game/themes/ThemeSelector.h"

#include <algorithm>

namespace Game::UI::Main {

using Quillon::Levels::Core::LevelState;

glm::vec4 GameLevelButtonCustomizer::PressedColor(const glm::vec4& background) const
{
    // With the default black at intensity 0.25, a white background turns to 0.75 grey when
    // pressed. The clamp keeps a configured intensity outside 0 to 1 from overshooting either
    // colour.
    return glm::mix(background, pressedBackgroundColor, std::clamp(pressedBackgroundColorIntensity, 0.0f, 1.0f));
}

namespace {

void SetBackground(Engine::UI::Button& button, const glm::vec4& background, const glm::vec4& pressed)
{
    Engine::UI::ColorBlock& c = button.colors;
    // Hovering and disabling leave the look unchanged; only a press shows, and without a fade it
    // shows at once.
    c.normalColor = c.highlightedColor = c.disabledColor = background;
    c.pressedColor = pressed;
    c.selectedColor = glm::vec4(0.0f);
    c.colorMultiplier = 1.0f;
    c.fadeDuration = 0.0f;
}

void SetEdge(Engine::UI::Image* decoration, bool shown, const glm::vec4& color)
{
    if (!decoration) return;
    // Hidden through its scale rather than by deactivation; a hidden edge keeps its old colour
    // until it is next shown.
    decoration->GetSceneObject().SetScaleVisibility(shown);
    if (shown) decoration->color = color;
}

} // namespace

void GameLevelButtonCustomizer::Customize(Quillon::Levels::Selector::LevelButton& lb,
                                          const Quillon::Levels::Core::LevelId& currentLevelId)
{
    auto* button = lb.GetSceneObject().GetComponentInChildren<Engine::UI::Button>(true);
    auto* text = lb.GetSceneObject().GetComponentInChildren<Engine::UI::Text>(true);
    if (!button) return;
    // Scripts and tests reach the button by the level's number within the pack.
    button->GetSceneObject().SetName("LevelButton" + std::to_string(lb.GetLevelId().levelNo));
    // White is neutral in the products below, so without a selector a completed level gets the
    // plain multiplier, 0.8 grey by default.
    const glm::vec4 themeColor = themeSelector ? themeSelector->SelectTheme(lb.GetLevelId()).levelButtonColor : glm::vec4(1.0f);
    const bool current = lb.GetLevelId() == currentLevelId;
    const std::string number = std::to_string(lb.GetLevelId().levelNo);
    // Set for every state, so a button reused for another level also loses a star it no longer
    // deserves.
    if (auto* star = lb.completedStar.Get()) star->GetSceneObject().SetScaleVisibility(lb.GetState() == LevelState::COMPLETED);
    switch (lb.GetState()) {
    case LevelState::COMPLETED: {
        // Multiplied channel by channel: a theme channel of 0.5 becomes 0.4 with the default 0.8,
        // while the alpha factor of 1 keeps the opacity.
        const glm::vec4 background = themeColor * completedBackgroundColorMultiplier;
        SetBackground(*button, background, PressedColor(background));
        if (text) text->SetText(number);
        SetEdge(lb.decoration.Get(), current, currentEdgeColor);
        break;
    }
    case LevelState::UNLOCKED:
        SetBackground(*button, unlockedBackgroundColor, PressedColor(unlockedBackgroundColor));
        if (text) text->SetText(number);
        SetEdge(lb.decoration.Get(), true, current ? currentEdgeColor : themeColor * unlockedEdgeColorMultiplier);
        break;
    case LevelState::UNLOCKABLE:
        SetBackground(*button, unlockableBackgroundColor, PressedColor(unlockableBackgroundColor));
        SetEdge(lb.decoration.Get(), false, {});
        // Instead of its number, the unlockable level shows its price.
        if (text) text->SetText(std::to_string(unlockPrice));
        if (auto* action = lb.GetSceneObject().GetComponentInChildren<Coins::CoinAction>(true)) {
            // The cost comes from the same unlockPrice as the label, so the price shown and the
            // price handed over agree.
            action->expenditure = expenditure;
            action->cost = unlockPrice;
        }
        break;
    case LevelState::LOCKED:
        // The pressed colour equals the background, so a locked button gives no visual response to
        // a press.
        SetBackground(*button, lockedBackgroundColor, lockedBackgroundColor);
        if (text) {
            text->SetText(number);
            text->color = lockedTextColor;
        }
        SetEdge(lb.decoration.Get(), false, {});
        break;
    }
}

} // namespace Game::UI::Main
