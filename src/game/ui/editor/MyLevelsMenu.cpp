/*
 * Lists the player's own levels in pages and starts playing, editing, copying or deleting them.
 * Refresh reads the list from ownLevels, and ShowPage draws from that copy, so whatever changes
 * the files ends in Refresh while paging needs only ShowPage. Deleting takes two steps:
 * pendingDelete_ holds the name while the question is open, and ShowPage locks the other buttons
 * for as long as it is set.
 */
#include "game/ui/editor/MyLevelsMenu.h"

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/DisableableButton.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/ui/Menus.h"
#include "game/levels/LevelStarter.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/editor/EditorMenu.h"
#include "game/ui/game/GameMenu.h"

#include <algorithm>

namespace Game::UI::Editor {

void MyLevelsMenu::Refresh()
{
    entries_ = ownLevels ? ownLevels->List() : std::vector<::Game::Editor::OwnLevels::Entry>{};
    // Callers say their own notice before they refresh, so a problem with the marks takes its
    // place.
    if (ownLevels && !ownLevels->MarksProblem().empty()) Say("mylevels_notice_marks_reset", ownLevels->MarksProblem());
    ShowPage();
}

void MyLevelsMenu::ShowPage()
{
    // Rounds up: 13 entries at 6 a page give (13 + 5) / 6 = 3 pages. An empty list still counts as
    // one page.
    const int pages = std::max(1, (int(entries_.size()) + PER_PAGE - 1) / PER_PAGE);
    // Deleting the only entry of the last page leaves page_ past the end: from 7 entries to 6,
    // page 1 becomes page 0.
    page_ = std::clamp(page_, 0, pages - 1);
    if (auto* panel = confirmPanel.Get()) panel->SetActive(!pendingDelete_.empty());
    if (auto* label = pageLabel.Get()) label->Populate({page_ + 1, pages});
    const int first = page_ * PER_PAGE;
    std::vector<::Game::Editor::OwnLevels::Entry> shown;
    for (int i = first; i < std::min(int(entries_.size()), first + PER_PAGE); ++i) shown.push_back(entries_[std::size_t(i)]);
    if (showRows) showRows(shown, first);
    // A deletion waiting for its answer leaves only the answer to give.
    const bool asking = !pendingDelete_.empty();
    // Must come before the panel's buttons are turned on below, or it would turn the answers off
    // along with the rest.
    SetAllButtonsEnabled(!asking);
    if (auto* panel = confirmPanel.Get(); panel && asking)
        for (auto* button : panel->GetComponentsInChildren<Engine::UI::Button>()) button->SetInteractable(true);
    // The page buttons lead only where there is a page.
    if (!asking)
        for (auto* button : GetSceneObject().GetComponentsInChildren<Engine::UI::Button>()) {
            // Found by name, so these names must match the ones the screen gives its buttons.
            const std::string& name = button->GetSceneObject().Name();
            if (name != "PreviousPageButton" && name != "NextPageButton") continue;
            // Its own switch, which the screen's slide does not turn back on.
            auto* own = button->GetSceneObject().GetComponent<Quillon::UI::Core::DisableableButton>();
            if (!own) own = button->GetSceneObject().AddComponent<Quillon::UI::Core::DisableableButton>();
            own->SetEnabled(name == "PreviousPageButton" ? page_ > 0 : page_ + 1 < pages);
        }
}

// The pointer leads into entries_ and lasts only until the next Refresh replaces the list.
const ::Game::Editor::OwnLevels::Entry* MyLevelsMenu::Find(const std::string& name) const
{
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

void MyLevelsMenu::Say(const std::string& key, const std::string& detail)
{
    notice_ = key;
    if (auto* label = noticeLabel.Get()) {
        label->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key.empty() ? "editor_notice_none" : key);
        label->Populate({detail});
    }
}

void MyLevelsMenu::PlayClicked(const std::string& name)
{
    if (!ownLevels || !levelStarter || !themeSelector || !gameMenu || !menus) return;
    // Read anew: the file may have changed since the list was made.
    Levels::LevelBlueprint level;
    try {
        level = ownLevels->Read(name);
    } catch (const Engine::DataError& e) {
        Engine::Log::Error(std::string("Levels - ") + e.what());
        Say("mylevels_notice_damaged", e.what());
        // Reads the list again, so that the row shows the file's present state.
        Refresh();
        return;
    }
    Engine::Ref<MyLevelsMenu> self(this);
    // Takes the name by value, as the callback runs long after this call and its argument are
    // gone.
    auto solved = [self, name] {
        if (!self) return;
        // Marked before the transition, because coming back in refreshes the list and the star
        // should be there by then.
        if (self->ownLevels) self->ownLevels->MarkSolved(name);
        self->Say("mylevels_notice_solved");
        if (self->menus) self->menus->Transition(*self.Get());
    };
    // Leaving unsolved only returns here, with no mark and no notice.
    auto left = [self] {
        if (self && self->menus) self->menus->Transition(*self.Get());
    };
    levelStarter->StartOwnLevel(level, themeSelector->ThemeNumber(ownLevels->ThemeOf(name)), solved, left);
    menus->Transition(*gameMenu);
}

void MyLevelsMenu::EditClicked(const std::string& name)
{
    auto* e = editor.Get();
    if (!e || !ownLevels || !menus) return;
    Levels::LevelBlueprint level;
    try {
        level = ownLevels->Read(name);
    } catch (const Engine::DataError& error) {
        Say("mylevels_notice_damaged", error.what());
        Refresh();
        return;
    }
    e->leave = editorLeave;
    // Opened before the transition, so the editor comes in with this level already on its board.
    e->OpenSaved(name, level, ownLevels->ThemeOf(name));
    menus->Transition(*e);
}

void MyLevelsMenu::NewClicked()
{
    auto* e = editor.Get();
    if (!e || !menus) return;
    e->leave = editorLeave;
    e->OpenNew();
    menus->Transition(*e);
}

void MyLevelsMenu::DuplicateClicked(const std::string& name)
{
    if (!ownLevels) return;
    std::string error;
    const std::string copy = ownLevels->Duplicate(name, error);
    // An empty name means the copy failed, and error then holds the reason.
    if (copy.empty()) Say("mylevels_notice_not_copied", error);
    else Say("mylevels_notice_copied", copy);
    Refresh();
}

void MyLevelsMenu::DeleteClicked(const std::string& name)
{
    // A name no longer in the list opens no question.
    if (!Find(name)) return;
    pendingDelete_ = name;
    ShowPage();
}

void MyLevelsMenu::ConfirmDeleteClicked()
{
    if (pendingDelete_.empty() || !ownLevels) return;
    std::string error;
    // Copied and cleared first: the name is still needed for the deletion and the notice, while
    // ShowPage, reached through Refresh, would go on asking if pendingDelete_ stayed set. A failed
    // deletion closes the question too.
    const std::string name = pendingDelete_;
    pendingDelete_.clear();
    if (ownLevels->Delete(name, error)) Say("mylevels_notice_deleted", name);
    else Say("mylevels_notice_not_deleted", error);
    Refresh();
}

void MyLevelsMenu::CancelDeleteClicked()
{
    pendingDelete_.clear();
    ShowPage();
}

void MyLevelsMenu::PreviousPageClicked()
{
    if (page_ == 0) return;
    --page_;
    ShowPage();
}

void MyLevelsMenu::NextPageClicked()
{
    // May step past the last page; ShowPage brings it back into range.
    ++page_;
    ShowPage();
}

void MyLevelsMenu::BackClicked()
{
    // Drops an open question, so it is not still waiting when the player returns to this screen.
    pendingDelete_.clear();
    if (leave) leave();
}

void MyLevelsMenu::BackButtonPressed()
{
    // Escape first takes back a deletion that waits for its confirmation.
    if (!pendingDelete_.empty()) {
        CancelDeleteClicked();
        return;
    }
    Menu::BackButtonPressed();
}

} // namespace Game::UI::Editor
