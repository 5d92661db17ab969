#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Game::Persistence {
class Progress;
}

namespace Game::UI::Hints {

// The icon on the video choice: always the free icon, since a video hint is granted from the free charges
// without watching anything.
class VideoOrFreeHintSprite : public Engine::Component {
public:
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Engine::SceneObject> videoIcon;
    Engine::Ref<Engine::SceneObject> freeIcon;

protected:
    void Awake() override { Apply(); }
    void Update(float) override { Apply(); }

private:
    void Apply()
    {
        if (auto* icon = freeIcon.Get(); icon && !icon->ActiveSelf()) icon->SetActive(true);
        if (auto* icon = videoIcon.Get(); icon && icon->ActiveSelf()) icon->SetActive(false);
    }
};

} // namespace Game::UI::Hints
