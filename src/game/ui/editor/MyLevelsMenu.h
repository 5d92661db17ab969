#pragma once
#include "engine/Ref.h"
#include "framework/ui/Menu.h"
#include "game/editor/OwnLevels.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Quillon::Assets {
class LocalizedTemplateText;
}
namespace Game::Levels {
class LevelStarter;
}
namespace Game::Themes {
class ThemeSelector;
}
namespace Game::UI::Game {
class GameMenu;
}

namespace Game::UI::Editor {

class EditorMenu;

// The player's own levels, a page at a time: play one, change it in the editor, copy it, or delete it after
// saying so once more. A level the player has solved carries a star; a file that no longer reads as a level (changed
// by hand) says why and can only be deleted.
class MyLevelsMenu : public Quillon::UI::Core::Menu {
public:
    static constexpr int PER_PAGE = 6;

    std::shared_ptr<::Game::Editor::OwnLevels> ownLevels;
    Engine::Ref<EditorMenu> editor;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Themes::ThemeSelector> themeSelector;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    // Shown while a deletion waits for its confirmation.
    Engine::Ref<Engine::SceneObject> confirmPanel;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> noticeLabel;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> pageLabel;
    // Builds the rows of the page (the screen's builder owns their look): the entries and the first one's index.
    std::function<void(const std::vector<::Game::Editor::OwnLevels::Entry>& entries, int first)> showRows;
    std::function<void()> leave;
    // The editor's way back here.
    std::function<void()> editorLeave;

    void Refresh();
    void PlayClicked(const std::string& name);
    void EditClicked(const std::string& name);
    void DuplicateClicked(const std::string& name);
    void DeleteClicked(const std::string& name);
    void ConfirmDeleteClicked();
    void CancelDeleteClicked();
    void NewClicked();
    void PreviousPageClicked();
    void NextPageClicked();
    void BackClicked();

    void TransitionInStarting() override { Refresh(); }
    void BackButtonPressed() override;

    const std::vector<::Game::Editor::OwnLevels::Entry>& Entries() const { return entries_; }
    const std::string& PendingDelete() const { return pendingDelete_; }
    const std::string& Notice() const { return notice_; }
    int Page() const { return page_; }

private:
    const ::Game::Editor::OwnLevels::Entry* Find(const std::string& name) const;
    void Say(const std::string& key, const std::string& detail = {});
    void ShowPage();

    std::vector<::Game::Editor::OwnLevels::Entry> entries_;
    int page_ = 0;
    std::string pendingDelete_;
    std::string notice_;
};

} // namespace Game::UI::Editor
