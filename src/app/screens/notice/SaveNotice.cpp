/*
 * Decides each frame which of three texts a small panel shows, or whether the panel shows at all,
 * from the save state of the progress and a countdown. AddSaveNotice reads the layout, builds the
 * root with the component and a panel with two labels below it, and starts the countdown if files
 * were kept aside. Update then switches the panel and labels, with failing saves taking precedence
 * over the kept-aside message. Showing reads the result back from the objects, so it reports what
 * the last Update left there.
 */
#include "app/screens/notice/SaveNotice.h"

#include "engine/ConfigReader.h"
#include "engine/FileSystem.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetText.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "game/persistence/Progress.h"

#include <algorithm>

namespace App::Screens {

// Runs on the root object, which this code never deactivates; only the panel and the labels below
// it are switched. Each assignment and SetActive call is made only on a change, so a steady state
// touches nothing.
void SaveNotice::Update(float deltaTime)
{
    // Without a progress nothing counts as failing, so only the countdown could open the panel.
    const bool failing = progress && progress->IsSavingFailing();
    if (label) {
        const auto& wanted = Engine::FileSystem::HeldBackReason().empty() ? failingText : busyText;
        if (label->asset != wanted) label->asset = wanted;
    }
    // The time also runs down while saving fails. With 10 seconds left and a failure lasting 4,
    // the kept-aside message returns for the remaining 6; after a failure of 12 it does not
    // return.
    keptAsideSecondsLeft = std::max(0.0f, keptAsideSecondsLeft - deltaTime);
    const bool keptAside = !failing && keptAsideSecondsLeft > 0.0f;
    // The two labels exclude each other: this one is active exactly when the kept-aside label is
    // not, even while the panel is hidden.
    if (label && label->GetSceneObject().ActiveSelf() == keptAside) label->GetSceneObject().SetActive(!keptAside);
    if (keptAsideLabel && keptAsideLabel->ActiveSelf() != keptAside) keptAsideLabel->SetActive(keptAside);
    if (panel && panel->ActiveSelf() != (failing || keptAside)) panel->SetActive(failing || keptAside);
}

std::string SaveNotice::Showing() const
{
    // A hidden panel has to be ruled out first, because the label below it stays active and would
    // otherwise still yield a key.
    if (!panel || !panel->ActiveSelf()) return {};
    if (keptAsideLabel && keptAsideLabel->ActiveSelf()) return keptAsideKey;
    if (!label || !label->asset) return {};
    return label->asset == busyText ? busyKey : failingKey;
}

SaveNotice* AddSaveNotice(Engine::SceneObject& canvas, Game::Persistence::Progress* progress)
{
    const Engine::Json json = Engine::ConfigReader::ParseObject(Engine::Resources::LoadTextOrFail(SaveNotice::RESOURCE),
                                                                SaveNotice::RESOURCE);
    const Engine::ConfigReader config(json, SaveNotice::RESOURCE);
    const auto anchor = config.Floats("anchor", 2, 0.0f, 1.0f);
    const auto size = config.Floats("size", 2, 1.0f, 10000.0f);
    const auto position = config.Floats("position", 2, -10000.0f, 10000.0f);

    Engine::SceneObject* root = canvas.CreateChild("SaveNotice");
    Engine::UI::RectTransform::Of(*root).Stretch();
    auto* notice = root->AddComponent<SaveNotice>();
    notice->progress = progress;

    Engine::SceneObject* panel = root->CreateChild("SaveNoticePanel");
    auto& rect = Engine::UI::RectTransform::Of(*panel);
    rect.SetAnchors({anchor[0], anchor[1]});
    // The pivot equals the anchor, so the panel meets the canvas at the same relative point: 0.5
    // centres it on that axis, and 1 puts its far edge on the canvas's far edge. The position then
    // counts from there.
    rect.pivot = {anchor[0], anchor[1]};
    rect.sizeDelta = {size[0], size[1]};
    rect.SetAnchoredPosition({position[0], position[1]});
    auto* background = panel->AddComponent<Engine::UI::Image>();
    background->color = config.Color("background");
    background->raycastTarget = false; // the board and buttons underneath keep their input

    Engine::SceneObject* label = panel->CreateChild("Label");
    Engine::UI::RectTransform::Of(*label).Stretch();
    auto* text = label->AddComponent<Engine::UI::Text>();
    text->fontSize = config.Int("fontSize", 8, 200);
    text->alignment = Engine::UI::TextAnchor::MIDDLE_CENTER;
    text->color = config.Color("textColor");
    notice->failingKey = config.String("text");
    notice->busyKey = config.String("busyText");
    notice->failingText = Quillon::Assets::LocalizedTextLibrary::Shared().Get(notice->failingKey);
    notice->busyText = Quillon::Assets::LocalizedTextLibrary::Shared().Get(notice->busyKey);
    notice->label = label->AddComponent<Quillon::Assets::AssetText>();
    notice->label->asset = notice->failingText;

    // Where the earlier progress went: the folder and the file names, in the player's language.
    notice->keptAsideKey = config.String("keptAsideText");
    Engine::SceneObject* aside = panel->CreateChild("KeptAsideLabel");
    Engine::UI::RectTransform::Of(*aside).Stretch();
    auto* asideText = aside->AddComponent<Engine::UI::Text>();
    asideText->fontSize = config.Int("keptAsideFontSize", 8, 200);
    asideText->alignment = Engine::UI::TextAnchor::MIDDLE_CENTER;
    asideText->color = config.Color("textColor");
    auto* filled = aside->AddComponent<Quillon::Assets::LocalizedTemplateText>();
    filled->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(notice->keptAsideKey);
    // Read outside the condition below, so a missing or out-of-range value does not go unnoticed
    // until the day a file is kept aside.
    const float seconds = config.Float("keptAsideSeconds", 1.0f, 600.0f);
    config.RefuseUnknown();
    if (progress && !progress->KeptAside().empty()) {
        const auto& kept = progress->KeptAside();
        std::string names;
        // Joins the bare file names with commas: a.json and b.json become "a.json, b.json". The
        // folder is named once, taken from the first path.
        for (const auto& path : kept) names += (names.empty() ? "" : ", ") + path.filename().string();
        filled->Populate({kept.front().parent_path().string(), names});
        // Stays at 0 when nothing was kept aside, so Update never shows that label. The list is
        // looked at only here, so later entries do not restart the countdown.
        notice->keptAsideSecondsLeft = seconds;
    }
    aside->SetActive(false);
    notice->keptAsideLabel = aside;

    panel->SetActive(false);
    notice->panel = panel;
    return notice;
}

} // namespace App::Screens
