#pragma once
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Menu.h"
#include "game/editor/EditorBoard.h"
#include "game/editor/OwnLevels.h"
#include "game/ui/editor/Verdict.h"
#include "game/ui/editor/VerdictWorker.h"

#include <atomic>
#include <future>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Button;
class Image;
}
namespace Quillon::Assets {
class LocalizedTemplateText;
}
namespace Game::Cameras {
class CameraPositioner;
}
namespace Game::Levels {
class InputPlane;
class KeyboardPlay;
class LevelPopulator;
class LevelStarter;
}
namespace Game::Themes {
class ThemeSelector;
}
namespace Game::UI::Game {
class GameMenu;
}

namespace Game::UI::Editor {

// The level editor: the player builds a level on the real board with the tools, the solver judges every edit
// on a worker (a newer edit calls the older search off; no frame waits for one), and a solvable level can be
// played as a test, saved among the player's own levels, or shared as a code.
class EditorMenu : public Quillon::UI::Core::Menu {
public:
    using Tool = ::Game::Editor::Tool;
    using CharacterType = Characters::CharacterType;

    // A tool's button, tinted while its tool is the one in use; creature buttons name their kind.
    struct ToolButton {
        Engine::Ref<Engine::UI::Image> image;
        Tool tool = Tool::TILE;
        int kind = -1;
    };

    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Levels::LevelPopulator> populator;
    Engine::Ref<Cameras::CameraPositioner> cameraPositioner;
    Engine::Ref<Themes::ThemeSelector> themeSelector;
    Engine::Ref<Levels::InputPlane> inputPlane;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    // Holds the small tile marks on the cells where a tile can go.
    Engine::Ref<Engine::SceneObject> marksParent;
    float markScale = 0.3f;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> verdictLabel;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> noticeLabel;
    Engine::Ref<Quillon::Assets::LocalizedTemplateText> themeLabel;
    Engine::Ref<Engine::UI::Image> eggSwitch;
    std::vector<ToolButton> toolButtons;
    // Buttons that are on only when they can do something: undo, redo, clear, share (a board), test and save
    // (a solvable one).
    Engine::Ref<Engine::UI::Button> undoButton, redoButton, clearButton, shareButton, testButton, saveButton;
    glm::vec4 toolColor{0.16f, 0.3f, 0.2f, 0.9f};
    glm::vec4 selectedToolColor{0.98f, 0.78f, 0.25f, 1.0f};
    // The keys' cursor on the board (the selection ring of keyboard play), and the way arrows map onto the grid
    // as the board is seen.
    Engine::Template cursorTemplate;
    Engine::Ref<Levels::KeyboardPlay> keyboardPlay;
    Judge judge;
    std::shared_ptr<::Game::Editor::OwnLevels> ownLevels;
    // The way out (the back button, Escape).
    std::function<void()> leave;
    // The screen rectangles the editor's rows take: the camera frames the board clear of them while it is up.
    std::function<std::vector<Engine::UI::Rect>()> occupiedScreenAreas;

    // An empty board, or one of the player's levels to change (saved over its file).
    void OpenNew();
    void OpenSaved(const std::string& name, const Levels::LevelBlueprint& blueprint, int theme);

    void ToolClicked(Tool tool);
    void CreatureClicked(CharacterType kind);
    void EggClicked();
    void UndoClicked();
    void RedoClicked();
    void ClearClicked();
    void ThemeClicked();
    void TestClicked();
    void SaveClicked();
    void ShareClicked();
    void PasteClicked();
    void BackClicked();
    // A press on the board at the world point (x, z).
    void BoardPressed(float x, float z);
    // The keys' way onto the board: the arrows (a controller's d-pad) move the cursor a cell, Return or Space (A)
    // presses the current tool there, unless a button is framed.
    void MoveCursor(int dx, int dz);
    void PressAtCursor();
    int CursorX() const { return cursorX_; }
    int CursorZ() const { return cursorZ_; }

    void TransitionInStarting() override;
    void TransitionOutStarting() override;

    const ::Game::Editor::EditorBoard& Board() const { return board_; }
    Tool CurrentTool() const { return tool_; }
    CharacterType CurrentKind() const { return kind_; }
    const Verdict& CurrentVerdict() const { return verdict_; }
    int Theme() const { return theme_; }
    // The file being changed; empty for a new level.
    const std::string& LevelName() const { return name_; }
    // The text key of the last notice (saved, code copied, a code refused...), and its detail.
    const std::string& Notice() const { return notice_; }
    const std::string& NoticeDetail() const { return noticeDetail_; }
    // Searches called off by a newer edit and not yet finished.
    std::size_t RetiringSearches() const { return worker_.Retiring(); }
    // No search runs for the board as it is.
    bool VerdictSettled() const { return verdict_.kind != Verdict::Kind::WORKING; }
    // The board as a level with its shortest solution stored, when the verdict says it is solvable.
    std::optional<Levels::LevelBlueprint> SolvedLevel() const;

    // Waits for the running search (tests and the level tool only: a frame never does).
    void WaitForVerdict();

protected:
    void Update(float deltaTime) override;

private:
    void Edited();
    // Hands the board's presses and the camera's framing back to play.
    void Release();
    void ShowBoard();
    void ShowVerdict();
    void ShowTools();
    void Say(const std::string& key, const std::string& detail = {});
    void StartSearch();
    void Collect(Verdict verdict);

    ::Game::Editor::EditorBoard board_;
    Tool tool_ = Tool::TILE;
    CharacterType kind_ = CharacterType::SNAIL;
    int theme_ = 0;
    std::string name_;
    Verdict verdict_;
    VerdictWorker worker_;
    std::string notice_, noticeDetail_;
    bool editing_ = false;
    int markedTheme_ = -1;
    bool holdsBoard_ = false;
    int cursorX_ = 4, cursorZ_ = 4;
    bool cursorUsed_ = false;
    bool judgeAgain_ = false;
    Engine::Ref<Engine::SceneObject> cursor_;
    void ShowCursor();
    void ShowActions();
    void TakeKeys();
    // Collects the searches that have finished.
    void Poll();
    std::function<std::vector<Engine::UI::Rect>()> playAreas_;
};

} // namespace Game::UI::Editor
