#include "game/levels/KeyboardPlay.h"

#include "engine/Scene.h"
#include "engine/input/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/Direction.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Menus.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/guidance/Pointers.h"
#include "game/levels/InputManager.h"
#include "game/slots/Slot.h"
#include "game/solutions/SolutionMove.h"
#include "game/ui/hints/HintTutorial.h"

#include <cmath>
#include <limits>

namespace Game::Levels {

using Engine::KeyCode;
using Quillon::Data::Spatial::Direction;

namespace {

glm::vec2 ScreenOf(const glm::vec3& world)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(world, Engine::Device::ScreenSize()) : glm::vec2(world.x, -world.z);
}

// The screen direction of an arrow key or its WASD twin; zero for other keys.
glm::vec2 ArrowOf(KeyCode key)
{
    switch (key) {
    case KeyCode::UP:
    case KeyCode::W: return {0.0f, -1.0f};
    case KeyCode::DOWN:
    case KeyCode::S: return {0.0f, 1.0f};
    case KeyCode::LEFT:
    case KeyCode::A: return {-1.0f, 0.0f};
    case KeyCode::RIGHT:
    case KeyCode::D: return {1.0f, 0.0f};
    default: return {0.0f, 0.0f};
    }
}

std::vector<Slots::Slot*> CharacterSlots(const InputManager& input)
{
    std::vector<Slots::Slot*> slots;
    if (const SlotSelector* selector = input.GetSlotSelector())
        for (Slots::Slot* slot : selector->GetSlots())
            if (slot && slot->HasCharacter()) slots.push_back(slot);
    return slots;
}

} // namespace

void KeyboardPlay::Awake() { input_ = GetComponent<InputManager>(); }

bool KeyboardPlay::ScreenAtRest() const
{
    const Quillon::UI::Core::Menus* owner = menus.Get();
    if (const UI::Hints::HintTutorial* tutorial = hintTutorial.Get(); tutorial && tutorial->InForeground()) return false;
    return owner && gameMenu.Get() && !owner->IsTransitioning() && owner->CurrentMenu() == gameMenu.Get();
}

Slots::Slot* KeyboardPlay::SelectedSlot() const
{
    const Characters::Character* character = selected_.Get();
    const InputManager* input = input_.Get();
    if (!character || !input) return nullptr;
    for (Slots::Slot* slot : CharacterSlots(*input))
        if (slot->GetCharacter() == character) return slot;
    return nullptr;
}

void KeyboardPlay::Select(Slots::Slot* slot)
{
    selected_ = slot ? slot->GetCharacter() : nullptr;
    PlaceMarker();
}

Slots::Slot* KeyboardPlay::SelectDefault()
{
    if (Slots::Slot* slot = SelectedSlot()) return slot;
    const InputManager* input = input_.Get();
    if (!input) return nullptr;
    const std::vector<Slots::Slot*> slots = CharacterSlots(*input);
    if (slots.empty()) return nullptr;
    Slots::Slot* choice = slots.front();
    // While a pointer shows a move, start on the creature it points at.
    if (const auto* pointers = GetComponent<Guidance::Pointers>(); pointers && pointers->ForcedMovesRemaining())
        for (Slots::Slot* slot : slots)
            if (pointers->SlotMatchesCurrentMove(*slot)) choice = slot;
    Select(choice);
    return choice;
}

void KeyboardPlay::MoveSelection(const glm::vec2& screenDirection)
{
    Slots::Slot* from = SelectedSlot();
    if (!from) {
        // The first arrow only shows where the selection is.
        SelectDefault();
        return;
    }
    const glm::vec2 origin = ScreenOf(from->CopyPosition());
    Slots::Slot* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Slots::Slot* slot : CharacterSlots(*input_.Get())) {
        if (slot == from) continue;
        const glm::vec2 offset = ScreenOf(slot->CopyPosition()) - origin;
        const float along = offset.x * screenDirection.x + offset.y * screenDirection.y;
        if (along <= 1.0f) continue;
        const float across = std::abs(offset.x * screenDirection.y - offset.y * screenDirection.x);
        // Straight ahead beats nearer but far off to the side.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = slot;
        }
    }
    if (best) Select(best);
}

const Direction& KeyboardPlay::GridDirectionFor(const glm::vec2& screenDirection) const
{
    const Slots::Slot* slot = SelectedSlot();
    const glm::vec3 centre = slot ? slot->CopyPosition() : glm::vec3(0.0f);
    const glm::vec2 origin = ScreenOf(centre);
    // Turned a little anticlockwise on the screen (y down) first: on a board seen at 45 degrees two directions
    // look equally near to every arrow, and this settles it the same way everywhere on the board, whatever the
    // perspective does to single cells. Up then swipes as a finger swiping straight up does.
    constexpr float BIAS = 20.0f * 3.14159265f / 180.0f;
    const glm::vec2 arrow(screenDirection.x * std::cos(BIAS) + screenDirection.y * std::sin(BIAS),
                          -screenDirection.x * std::sin(BIAS) + screenDirection.y * std::cos(BIAS));
    const Direction* best = Direction::ALL[0];
    float bestScore = -std::numeric_limits<float>::max();
    for (const Direction* d : Direction::ALL) {
        glm::vec2 seen = ScreenOf(centre + d->ToVector3()) - origin;
        const float length = std::sqrt(seen.x * seen.x + seen.y * seen.y);
        if (length <= 0.0f) continue;
        seen /= length;
        const float score = seen.x * arrow.x + seen.y * arrow.y;
        if (score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    return *best;
}

bool KeyboardPlay::Take()
{
    InputManager* input = input_.Get();
    if (!input || input->GetState() == InputManager::State::BLOCKED) return false;
    Slots::Slot* slot = SelectDefault();
    if (!slot) return false;
    input->PointerDown(slot->CopyPosition());
    taken_ = input->GetState() == InputManager::State::SWIPING && input->FromSlot() == slot;
    PlaceMarker();
    return taken_;
}

void KeyboardPlay::LetGo()
{
    InputManager* input = input_.Get();
    if (taken_ && input && input->GetState() == InputManager::State::SWIPING)
        if (const Slots::Slot* slot = input->FromSlot()) input->PointerUp(slot->CopyPosition());
    taken_ = false;
    PlaceMarker();
}

bool KeyboardPlay::Swipe(const glm::vec2& screenDirection)
{
    InputManager* input = input_.Get();
    if (!input) return false;
    if (!taken_ && !Take()) return false;
    Slots::Slot* from = input->FromSlot();
    // A touch since the key took the creature has taken another one: that swipe is the finger's.
    if (!from || from != SelectedSlot()) {
        taken_ = false;
        PlaceMarker();
        return false;
    }
    const Direction& direction = GridDirectionFor(screenDirection);
    // A whole cell of travel: past every swipe threshold, as a finger's swipe would be.
    const glm::vec3 to = from->CopyPosition() + direction.ToVector3();
    input->PointerMove(to);
    input->PointerUp(to);
    taken_ = false;
    PlaceMarker();
    return input->GetState() == InputManager::State::BLOCKED;
}

void KeyboardPlay::PlaceMarker()
{
    Engine::SceneObject* marker = marker_.Get();
    const Slots::Slot* slot = SelectedSlot();
    // Shown while the screen is up and a creature is selected; while it is taken the input manager's own
    // marker shows instead.
    const bool show = slot && ScreenAtRest() && !taken_;
    if (!marker && show && a && !a->selectionTemplate.IsEmpty()) {
        marker = GetScene().Instantiate(a->selectionTemplate, &GetSceneObject());
        marker->SetName("KeyboardSelection");
        marker_ = marker;
    }
    if (!marker) return;
    marker->SetScaleVisibility(show);
    if (!show) return;
    // Follows the creature as it walks.
    glm::vec3 at = slot->CopyPosition();
    if (const Characters::Character* character = selected_.Get()) {
        const glm::vec3 p = character->GetTransform().Position();
        at = {p.x, 0.0f, p.z};
    }
    marker->GetTransform().SetPosition(at);
    marker->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void KeyboardPlay::Update(float)
{
    InputManager* input = input_.Get();
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    // A touch or a move may have ended the keyboard's hold.
    if (taken_ && (!input || input->GetState() != InputManager::State::SWIPING)) taken_ = false;
    if (!input || !events || !ScreenAtRest()) {
        if (taken_) LetGo();
        PlaceMarker();
        return;
    }
    for (const Engine::KeyInput& key : events->KeysThisFrame()) {
        if (key.ctrl || key.alt) continue;
        const glm::vec2 arrow = ArrowOf(key.key);
        if (arrow != glm::vec2(0.0f)) {
            if (key.shift || taken_) Swipe(arrow);
            else MoveSelection(arrow);
        } else if (key.key == KeyCode::SPACE || key.key == KeyCode::RETURN) {
            if (taken_) LetGo();
            else Take();
        } else if (key.key == KeyCode::ESCAPE && taken_) {
            // The back key reached the screen first and found the creature held, so it did nothing there.
            LetGo();
        }
    }
    PlaceMarker();
}

} // namespace Game::Levels
