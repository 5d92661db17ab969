/*
 * Switches between the menus below it, animating each change together with the veil. Awake gathers
 * the menus and leaves just the initial one active. Transition activates the destination, turns
 * both menus' buttons off and sets up the animation, the veil timer and the veil colours; Update
 * advances these until all are done, then deactivates the origin and turns the destination's
 * buttons on. The state field says whether a change is running and what the veil does in it, and
 * transitionSerial_ tells Update when a hook has started another change.
 */
#include "framework/ui/Menus.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillon::UI::Core {

namespace {

bool Matches(const Engine::Ref<Menu>& wanted, const Menu* menu) { return !wanted || wanted.Get() == menu; }

} // namespace

void Menus::Awake()
{
    if (!veil) Engine::Fail("Menus needs a veil: ", GetSceneObject().Name());
    if (!currentMenu) Engine::Fail("Menus needs an initial menu: ", GetSceneObject().Name());
    if (!defaultTransition) Engine::Fail("Menus needs a default transition: ", GetSceneObject().Name());
    if (!GetComponent<Engine::UI::RectTransform>()) Engine::Fail("Menus needs a RectTransform: ", GetSceneObject().Name());
    for (const auto& custom : customTransitions)
        if (!custom.transition) Engine::Fail("Custom menu transition has no definition: ", GetSceneObject().Name());

    allMenus.clear();
    for (Menu* menu : GetSceneObject().GetComponentsInChildren<Menu>(true)) {
        allMenus.emplace_back(menu);
        menu->SetMenus(this);
    }
    Menu& current = *currentMenu;
    SetVeilVisible(current.veil);
    SetVeilColor(GetVeilColor(current));
    for (const auto& ref : allMenus)
        if (Menu* menu = ref.Get()) menu->GetSceneObject().SetActive(menu == &current);
}

glm::vec4 Menus::GetVeilColor(const Menu& menu) const
{
    if (!menu.veil) return glm::vec4(0.0f);
    return menu.hasCustomVeilColor ? menu.customVeilColor : veilColor;
}

glm::vec4 Menus::GetTransitionColor(const Menu& menu, const Menu& other) const
{
    if (menu.veil) return GetVeilColor(menu);
    // A menu without a veil borrows the other's colour at zero alpha, so only the opacity fades.
    // Going to a veil of (1, 0, 0, 0.6) starts from (1, 0, 0, 0); starting from transparent black
    // would darken the red on the way.
    glm::vec4 color = GetVeilColor(other);
    color.w = 0.0f;
    return color;
}

Data::Core::ColorSpan Menus::DetermineTransitionVeilColors(const Menu& first, const Menu& second) const
{
    return Data::Core::ColorSpan(GetTransitionColor(first, second), GetTransitionColor(second, first));
}

Menus::State Menus::DetermineState(const Menu& first, const Menu& second)
{
    // Equal flags still allow a colour change: two veiled menus with different custom colours
    // blend while the veil stays visible.
    if (first.veil == second.veil) return State::ACTIVE_VEIL_UNCHANGED;
    return second.veil ? State::ACTIVE_VEIL_IN : State::ACTIVE_VEIL_OUT;
}

Menus::TransitionDetails Menus::PickTransition(const MenuTransitionDefinition* callDefinition) const
{
    if (callDefinition) return {callDefinition, false};
    const Menu* from = originMenu.Get();
    const Menu* to = destinationMenu.Get();
    // The first match in list order wins, and a record's forward match is tried before its
    // reversed one. Records with empty ends belong after specific ones, which they would otherwise
    // hide.
    for (const auto& custom : customTransitions) {
        if (Matches(custom.origin, from) && Matches(custom.destination, to)) return {custom.transition.get(), false};
        if (custom.reverseEnabled && Matches(custom.origin, to) && Matches(custom.destination, from))
            return {custom.transition.get(), true};
    }
    return {defaultTransition.get(), false};
}

void Menus::Transition(Menu& destination, const MenuTransitionDefinition* callDefinition)
{
    // currentMenu names the destination while a change runs, so repeating the request midway does
    // not restart it.
    if (&destination == currentMenu.Get()) return;
    Menu* origin = currentMenu.Get();
    if (!origin) Engine::Fail("Menus has no current menu: ", GetSceneObject().Name());
    ++transitionSerial_;
    originMenu = origin;
    destinationMenu = &destination;
    // Must precede SetAllButtonsEnabled, which reaches active descendants only.
    destination.GetSceneObject().SetActive(true);
    origin->TransitionOutStarting();
    destination.TransitionInStarting();
    currentMenu = &destination;
    origin->SetAllButtonsEnabled(false);
    destination.SetAllButtonsEnabled(false);
    state = DetermineState(*origin, destination);
    const TransitionDetails details = PickTransition(callDefinition);
    const auto& canvas = *GetComponent<Engine::UI::RectTransform>();
    transition.emplace(details.definition->Instantiate(canvas, *origin, destination, details.reverse));
    transition->PrepareDestination();
    optionalVeilTimer = details.definition->CreateOptionalVeilTimer();
    transitionVeilColors = DetermineTransitionVeilColors(*origin, destination);
    if (state == State::ACTIVE_VEIL_IN) SetVeilVisible(true);
}

void Menus::TransitionToPrevious()
{
    // originMenu outlives its transition, and going back overwrites it with the menu just left.
    // After A to B, repeated calls alternate between A and B; before the first transition nothing
    // happens.
    if (Menu* previous = originMenu.Get()) Transition(*previous, nullptr);
}

void Menus::Update(float deltaTime)
{
    if (state == State::INACTIVE) {
        if (Engine::UI::EventSystem::GetKeyDown(Engine::KeyCode::ESCAPE))
            if (Menu* current = currentMenu.Get()) current->BackButtonPressed();
        return;
    }
    // Without a timer the veil takes its end colour on the first update and holds nothing up.
    float progress = 1.0f;
    bool veilDone = true;
    if (optionalVeilTimer) {
        progress = optionalVeilTimer->UpdateAndGetProgress(deltaTime);
        veilDone = optionalVeilTimer->IsDone();
    }
    SetVeilColor(transitionVeilColors.Interpolate(progress));
    transition->Update(deltaTime);
    if (!veilDone || !transition->IsDone()) return;

    if (state == State::ACTIVE_VEIL_OUT) SetVeilVisible(false);
    transition->RevertBothToDefaults();
    Menu* origin = originMenu.Get();
    Menu* destination = destinationMenu.Get();
    // A hook may start the next transition; the rest of this ending then belongs to nobody.
    const unsigned serial = transitionSerial_;
    if (origin) {
        origin->TransitionOutDone();
        // If the hook has started a change back to this menu, it is current again and must stay
        // active. If the hook went to a third menu, this one is still hidden before the return
        // below.
        if (origin != currentMenu.Get()) origin->GetSceneObject().SetActive(false);
        if (serial != transitionSerial_) return;
    }
    if (destination) {
        destination->TransitionInDone();
        if (serial != transitionSerial_) return;
        destination->SetAllButtonsEnabled(true);
    }
    // Set last, and skipped by the returns above, so it cannot cancel a change begun in a hook.
    state = State::INACTIVE;
}

void Menus::SetVeilVisible(bool visible)
{
    if (auto* image = veil.Get()) image->GetSceneObject().SetScaleVisibility(visible);
}

void Menus::SetVeilColor(const glm::vec4& color)
{
    if (auto* image = veil.Get()) image->color = color;
}

void Menus::FailNoMenuOfType(const char* typeName) { Engine::Fail("No menu of type: ", typeName); }

} // namespace Quillon::UI::Core
