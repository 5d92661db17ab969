#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "framework/data/ColorSpan.h"
#include "framework/timers/ProgressTimer.h"
#include "framework/ui/CustomTransitionDefinition.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuTransition.h"
#include "framework/ui/MenuTransitionDefinition.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Engine::UI {
class Image;
}

namespace Quillon::UI::Core {

// Owns which menu is current. Every menu is a descendant of this component's object, whose rectangle is the
// canvas of the transitions. Exactly one menu is active; a change animates both menus while the veil fades
// between their veil colours. Needs its veil, initial menu and default transition configured before it wakes.
class Menus : public Engine::Component {
public:
    enum class State { INACTIVE = 0, ACTIVE_VEIL_UNCHANGED = 1, ACTIVE_VEIL_IN = 2, ACTIVE_VEIL_OUT = 3 };

    Engine::Ref<Engine::UI::Image> veil;
    glm::vec4 veilColor{0.0f, 0.0f, 0.0f, 0.5f};
    Engine::Ref<Menu> currentMenu;
    std::shared_ptr<const MenuTransitionDefinition> defaultTransition;
    std::vector<CustomTransitionDefinition> customTransitions;

    // The first menu (hierarchy order) of type T or derived from it; fails when there is none.
    template <typename T> T& Get() const
    {
        for (const auto& ref : allMenus)
            if (T* menu = dynamic_cast<T*>(ref.Get())) return *menu;
        FailNoMenuOfType(typeid(T).name());
    }
    template <typename T> void Transition(const MenuTransitionDefinition* callDefinition = nullptr)
    {
        Transition(Get<T>(), callDefinition);
    }
    // Starts a change to the destination (nothing when it is current). A given definition overrides the search.
    void Transition(Menu& destination, const MenuTransitionDefinition* callDefinition = nullptr);
    // Back to the menu before the latest change; nothing before the first change.
    void TransitionToPrevious();

    State GetState() const { return state; }
    bool IsTransitioning() const { return state != State::INACTIVE; }
    Menu* CurrentMenu() const { return currentMenu.Get(); }
    Menu* OriginMenu() const { return originMenu.Get(); }
    Menu* DestinationMenu() const { return destinationMenu.Get(); }
    const std::vector<Engine::Ref<Menu>>& AllMenus() const { return allMenus; }
    // The running (or last) transition; none before the first.
    const std::optional<MenuTransition>& CurrentTransition() const { return transition; }

    glm::vec4 GetVeilColor(const Menu& menu) const;
    glm::vec4 GetTransitionColor(const Menu& menu, const Menu& other) const;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    [[noreturn]] static void FailNoMenuOfType(const char* typeName);
    struct TransitionDetails {
        const MenuTransitionDefinition* definition = nullptr;
        bool reverse = false;
    };

    TransitionDetails PickTransition(const MenuTransitionDefinition* callDefinition) const;
    static State DetermineState(const Menu& first, const Menu& second);
    Data::Core::ColorSpan DetermineTransitionVeilColors(const Menu& first, const Menu& second) const;
    void SetVeilVisible(bool visible);
    void SetVeilColor(const glm::vec4& color);

    std::vector<Engine::Ref<Menu>> allMenus;
    Engine::Ref<Menu> originMenu;
    Engine::Ref<Menu> destinationMenu;
    State state = State::INACTIVE;
    std::optional<MenuTransition> transition;
    std::optional<Timers::ProgressTimer> optionalVeilTimer;
    Data::Core::ColorSpan transitionVeilColors{glm::vec4(0.0f), glm::vec4(0.0f)};
    unsigned transitionSerial_ = 0;
};

} // namespace Quillon::UI::Core
