/*
 * Handles the clicks of the settings screen: each one acts on the sound objects, the app settings
 * or the menu stack, then redraws whatever shows the changed value. Unset sound objects and labels
 * are skipped, whereas menus must be set before a click that changes screen.
 */
#include "game/ui/settings/SettingsMenu.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/audio/Fx.h"
#include "framework/audio/Music.h"
#include "framework/settings/AppSettings.h"
#include "framework/ui/ColorEnabledIndicator.h"
#include "framework/ui/Menus.h"
#include "game/ui/language/LanguageMenu.h"
#include "game/ui/main/MainMenu.h"

namespace Game::UI::Settings {

void SettingsMenu::RefreshEnabledIndicators()
{
    for (const auto& indicator : enabledIndicators)
        if (indicator) indicator->Refresh();
}

void SettingsMenu::ToggleFxClicked()
{
    // Toggled before the refresh, so that the indicators are redrawn after the change.
    if (fx) fx->ToggleEnabled();
    RefreshEnabledIndicators();
}

void SettingsMenu::ToggleMusicClicked()
{
    if (music) music->ToggleEnabled();
    RefreshEnabledIndicators();
}

void SettingsMenu::RefreshVolumeLabels()
{
    // The label shows the level read back from the music, not the one asked for.
    if (auto* label = musicVolumeLabel.Get(); label && music) label->SetText(std::to_string(music->VolumeLevel()) + "%");
    if (auto* label = fxVolumeLabel.Get(); label && fx) label->SetText(std::to_string(fx->VolumeLevel()) + "%");
}

void SettingsMenu::MusicVolumeClicked(int direction)
{
    // At 50 with a step of 10, direction -1 asks for 40. The sum is not limited here: at 100, +1
    // asks for 110.
    if (music) music->SetVolumeLevel(music->VolumeLevel() + direction * volumeStep);
    RefreshVolumeLabels();
}

void SettingsMenu::FxVolumeClicked(int direction)
{
    if (fx) fx->SetVolumeLevel(fx->VolumeLevel() + direction * volumeStep);
    RefreshVolumeLabels();
}

void SettingsMenu::LanguageClicked() { menus->Transition<Language::LanguageMenu>(); }

void SettingsMenu::WebsiteClicked()
{
    if (auto* settings = Quillon::Settings::AppSettings::Instance) settings->OpenWebsite();
}

void SettingsMenu::PrivacyPolicyClicked()
{
    if (auto* settings = Quillon::Settings::AppSettings::Instance) settings->OpenPrivacyPolicy();
}

void SettingsMenu::ReturnClicked()
{
    // The switches only store their values; this is where they reach the disk.
    if (!Engine::Preferences::Shared().Save()) Engine::Log::Warning("Settings - the preferences could not be saved");
    // Runs even when saving failed, so the player is never held on this screen.
    menus->Transition<Main::MainMenu>();
}

} // namespace Game::UI::Settings
