#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"

#include <vector>

namespace Quillon::Audio {
class Fx;
class Music;
}
namespace Quillon::UI::Core {
class ColorEnabledIndicator;
}

namespace Game::UI::Settings {

// Sound effects and music on or off, the language, and the maker's web site and privacy policy. Leaving writes
// the stored preferences at once.
class SettingsMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Quillon::Audio::Fx> fx;
    Engine::Ref<Quillon::Audio::Music> music;
    std::vector<Engine::Ref<Quillon::UI::Core::ColorEnabledIndicator>> enabledIndicators;

    void TransitionInStarting() override { RefreshEnabledIndicators(); }
    void RefreshEnabledIndicators();
    void ToggleFxClicked();
    void ToggleMusicClicked();
    void LanguageClicked();
    void WebsiteClicked();
    void PrivacyPolicyClicked();
    void ReturnClicked();
};

} // namespace Game::UI::Settings
