#pragma once
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

// A scene with an event system reading its own queue and a canvas whose units equal the screen's pixels.
class UiFixture : public ::testing::Test {
protected:
    UiFixture()
    {
        Engine::Device::Reset();
        Engine::Device::SetScreenSize(1000, 800);
        auto* eventObject = scene.CreateObject("EventSystem");
        events = eventObject->AddComponent<Engine::UI::EventSystem>();
        events->SetSource(&queue);
        canvasObject = scene.CreateObject("Canvas");
        Engine::UI::RectTransform::Of(*canvasObject);
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas->referenceResolution = {1000.0f, 800.0f};
    }
    ~UiFixture() override { Engine::Device::Reset(); }

    // A rectangle centred on the parent's anchor point (canvas units, y up).
    Engine::SceneObject* Box(const std::string& name, glm::vec2 center, glm::vec2 size,
                             Engine::SceneObject* parent = nullptr)
    {
        auto* o = scene.CreateObject(name, parent ? parent : canvasObject);
        auto& rect = Engine::UI::RectTransform::Of(*o);
        rect.SetAnchors(glm::vec2(0.0f));
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(center);
        return o;
    }
    Engine::UI::Button* ButtonAt(const std::string& name, glm::vec2 center, glm::vec2 size,
                                 Engine::SceneObject* parent = nullptr)
    {
        auto* o = Box(name, center, size, parent);
        o->AddComponent<Engine::UI::Image>();
        return o->AddComponent<Engine::UI::Button>();
    }
    // Canvas units (y up) to screen pixels (y down) on this 1:1 canvas.
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return {canvasPoint.x, 800.0f - canvasPoint.y}; }

    void Tap(glm::vec2 canvasPoint)
    {
        queue.PointerDown(Screen(canvasPoint));
        queue.PointerUp(Screen(canvasPoint));
        scene.Update(0.016f);
    }

    Engine::Scene scene;
    Engine::InputQueue queue;
    Engine::UI::EventSystem* events = nullptr;
    Engine::SceneObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};
