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
namespace Engine::UI {
class Text;
}

namespace Game::UI::Settings {

// Sound effects and music on or off and their volumes, the language, and the maker's web site and privacy policy. Leaving writes
// the stored preferences at once.
class SettingsMenu : public Quillon::UI::Core::Menu {
public:
    Engine::Ref<Quillon::Audio::Fx> fx;
    Engine::Ref<Quillon::Audio::Music> music;
    std::vector<Engine::Ref<Quillon::UI::Core::ColorEnabledIndicator>> enabledIndicators;
    Engine::Ref<Engine::UI::Text> musicVolumeLabel;
    Engine::Ref<Engine::UI::Text> fxVolumeLabel;
    int volumeStep = 10; // percent a press of - or + moves

    void TransitionInStarting() override
    {
        RefreshEnabledIndicators();
        RefreshVolumeLabels();
    }
    void RefreshEnabledIndicators();
    void RefreshVolumeLabels();
    void ToggleFxClicked();
    void ToggleMusicClicked();
    // One step down (-1) or up (+1), kept within 0..100 %.
    void MusicVolumeClicked(int direction);
    void FxVolumeClicked(int direction);
    void LanguageClicked();
    void WebsiteClicked();
    void PrivacyPolicyClicked();
    void ReturnClicked();
};

} // namespace Game::UI::Settings
