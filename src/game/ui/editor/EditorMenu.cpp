/*
 * Runs the level editor screen. Presses, keys and button clicks change board_, and each change
 * goes through Edited, which starts a new solver search and redraws. The answer comes back through
 * Poll, run from Update, into verdict_, and that decides whether a level may be tested or saved.
 * TransitionInStarting takes over the input plane's presses and the camera's framing, and Release
 * hands them back, which has to happen before a test level starts. A board may be opened while the
 * screen is down: it is judged at once but drawn only when the screen comes in.
 */
#include "game/ui/editor/EditorMenu.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/services/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "framework/data/Direction.h"
#include "framework/ui/DisableableButton.h"
#include "framework/ui/Menus.h"
#include "game/assets/Theme.h"
#include "game/cameras/CameraPositioner.h"
#include "game/editor/LevelCode.h"
#include "game/levels/InputPlane.h"
#include "game/levels/KeyboardPlay.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelPopulator.h"
#include "game/levels/LevelStarter.h"
#include "game/themes/ThemeSelector.h"
#include "game/ui/game/GameMenu.h"

#include <algorithm>
#include <chrono>

namespace Game::UI::Editor {

using ::Game::Editor::EditorBoard;
using ::Game::Editor::LevelCode;

namespace {

// The editor frames the whole area a board may take, so the board stays put under the pointer as it grows.
Levels::LevelBlueprint Frame()
{
    Levels::LevelBlueprint frame;
    // Four corner tiles, (1, 1), (1, CAP), (CAP, 1) and (CAP, CAP), are enough to span the area.
    // This blueprint only goes to the camera and is not put on the board.
    for (int x : {1, EditorBoard::CAP})
        for (int z : {1, EditorBoard::CAP}) frame.platforms.emplace_back(x, z, false);
    return frame;
}

} // namespace

// Meant to be called before the transition to this screen. The creature kind and the cursor's cell
// keep their last values.
void EditorMenu::OpenNew()
{
    board_ = EditorBoard{};
    name_.clear();
    theme_ = 0;
    tool_ = Tool::TILE;
    Say({});
    Edited();
}

// A blueprint that does not fit the editor leaves an empty board and no name, so a later save is
// not tied to the file that could not be opened. A theme index past the end falls back to 0: with
// 5 themes, 4 stays and 5 becomes 0.
void EditorMenu::OpenSaved(const std::string& name, const Levels::LevelBlueprint& blueprint, int theme)
{
    std::string why;
    const auto contents = EditorBoard::FromBlueprint(blueprint, &why);
    // Opening is not an edit the player could undo.
    board_ = EditorBoard{};
    if (contents) board_.Reset(*contents);
    name_ = contents ? name : std::string();
    theme_ = themeSelector && theme < themeSelector->ThemeCount() ? theme : 0;
    tool_ = Tool::TILE;
    Say(contents ? "" : "editor_notice_too_large", why);
    Edited();
}

void EditorMenu::ToolClicked(Tool tool)
{
    tool_ = tool;
    ShowTools();
}

// In egg mode the click picks the kind of the egg and the mode stays; from any other tool it
// changes to placing creatures.
void EditorMenu::CreatureClicked(CharacterType kind)
{
    kind_ = kind;
    if (tool_ != Tool::EGG) tool_ = Tool::CREATURE;
    ShowTools();
}

void EditorMenu::EggClicked()
{
    // Switches the creature buttons between creatures and eggs of their kind.
    tool_ = tool_ == Tool::EGG ? Tool::CREATURE : Tool::EGG;
    ShowTools();
}

// When the board reports no change Edited is skipped, so the running search and its verdict are
// kept. Redo, clear and board presses follow the same rule.
void EditorMenu::UndoClicked()
{
    if (board_.Undo()) Edited();
}

void EditorMenu::RedoClicked()
{
    if (board_.Redo()) Edited();
}

void EditorMenu::ClearClicked()
{
    if (board_.Clear()) Edited();
}

void EditorMenu::ThemeClicked()
{
    const int count = themeSelector ? themeSelector->ThemeCount() : 1;
    // Steps round the themes: with 3 of them 0, 1, 2 and then 0 again. The lower bound of 1 keeps
    // the remainder from dividing by zero. The theme is not part of what the judge gets, so no new
    // search starts, and as it lives outside board_, undo does not bring the old one back.
    theme_ = (theme_ + 1) % std::max(1, count);
    ShowBoard();
}

// Takes world units with cells centred on whole numbers. The fraction matters, because the wall
// tool picks the edge nearest to the point.
void EditorMenu::BoardPressed(float x, float z)
{
    if (board_.Apply(tool_, x, z, kind_)) Edited();
}

// The stored solution belongs to the board as it stands, because StartSearch replaces verdict_ on
// every edit before anything else can read it.
std::optional<Levels::LevelBlueprint> EditorMenu::SolvedLevel() const
{
    if (verdict_.kind != Verdict::Kind::SOLVABLE) return std::nullopt;
    Levels::LevelBlueprint level = board_.ToBlueprint();
    level.metadata.solutionString = verdict_.solution;
    return level;
}

void EditorMenu::TestClicked()
{
    const auto level = SolvedLevel();
    if (!level) {
        // Only a running search asks the player to wait. An invalid, unsolvable or undecided board
        // gets the other notice.
        Say(verdict_.kind == Verdict::Kind::WORKING ? "editor_notice_wait" : "editor_notice_not_solvable");
        return;
    }
    auto* starter = levelStarter.Get();
    auto* owner = menus.Get();
    // Checked before Release, so that a missing part leaves the editor in control of its board.
    if (!starter || !owner || !gameMenu || !themeSelector) return;
    // Play must find its own camera areas when the level starts. Leaving the screen calls Release
    // a second time, which finds holdsBoard_ false and does not touch the camera again.
    Release();
    Engine::Ref<EditorMenu> self(this);
    auto back = [self](const char* notice) {
        // Runs when the test ends, perhaps after this menu is gone, hence the check of self. The
        // notice is kept as a bare pointer, which holds only because the callers pass string
        // literals.
        return [self, notice] {
            if (!self || !self->menus) return;
            self->Say(notice);
            self->menus->Transition(*self.Get());
        };
    };
    starter->StartOwnLevel(*level, themeSelector->ThemeNumber(theme_), back("editor_notice_test_solved"),
                           back("editor_notice_test_left"));
    owner->Transition(*gameMenu);
}

// Needs a solvable verdict like the test does, so that a saved level carries its solution.
void EditorMenu::SaveClicked()
{
    const auto level = SolvedLevel();
    if (!level) {
        Say(verdict_.kind == Verdict::Kind::WORKING ? "editor_notice_wait" : "editor_notice_not_solvable");
        return;
    }
    if (!ownLevels) return;
    std::string error;
    // Returns the name the level was stored under, or an empty one with the reason in error.
    // Passing name_ ties the save to the file being changed.
    const std::string name = ownLevels->Save(*level, theme_, name_, error);
    if (name.empty()) {
        Engine::Log::Error("Levels - your level was not saved: " + error);
        Say("editor_notice_not_saved", error);
        return;
    }
    // Remembered so that the next save of a new level goes to this same file instead of making
    // another.
    name_ = name;
    Say("editor_notice_saved", name);
}

// Asks only for a tile, not for a verdict: an unsolved or still unjudged board can be shared too.
void EditorMenu::ShareClicked()
{
    const Levels::LevelBlueprint level = board_.ToBlueprint();
    if (level.platforms.empty()) {
        Say("editor_notice_nothing_to_share");
        return;
    }
    const std::string code = LevelCode::Encode(level, theme_);
    if (!Engine::Services::Clipboard::Current().SetText(code)) {
        // The code still goes out as the notice's detail when the clipboard does not take it.
        Say("editor_notice_clipboard_failed", code);
        return;
    }
    Say("editor_notice_shared", code);
}

void EditorMenu::PasteClicked()
{
    const auto text = Engine::Services::Clipboard::Current().GetText();
    // Text of nothing but blanks, such as a lone line break, counts as an empty clipboard and not
    // as a bad code.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
        Say("editor_notice_clipboard_empty");
        return;
    }
    std::string why;
    const auto code = LevelCode::Decode(*text, &why);
    std::optional<EditorBoard::Contents> contents;
    // Both the decoding and the fit to the editor must succeed before any member changes.
    // Whichever fails leaves its reason in why.
    if (code) contents = EditorBoard::FromBlueprint(code->blueprint, &why);
    if (!contents) {
        // Nothing changes: the board and its history stay as they were.
        Say("editor_notice_bad_code", why);
        return;
    }
    // A pasted level is a new level of the player's, not the file being changed.
    name_.clear();
    theme_ = themeSelector && code->theme < themeSelector->ThemeCount() ? code->theme : 0;
    board_.Replace(*contents);
    Say("editor_notice_pasted");
    Edited();
}

void EditorMenu::BackClicked()
{
    if (leave) leave();
}

void EditorMenu::TransitionInStarting()
{
    // Set before the Show calls below, which use it to decide whether the marks and the cursor are
    // visible.
    editing_ = true;
    // holdsBoard_ makes the saving happen once per stay. A second call without a Release between
    // would store the editor's own areas as those of play, and play would then be framed wrongly.
    if (auto* camera = cameraPositioner.Get(); camera && !holdsBoard_ && occupiedScreenAreas) {
        playAreas_ = camera->occupiedScreenAreas;
        camera->occupiedScreenAreas = occupiedScreenAreas;
    }
    holdsBoard_ = true;
    if (auto* plane = inputPlane.Get()) {
        // The handler is kept by the input plane, so it holds a Ref it can test instead of a bare
        // this.
        Engine::Ref<EditorMenu> self(this);
        plane->boardPress = [self](const glm::vec3& hit) {
            // Only while the editor is the screen in front and settled: a press during a slide goes nowhere.
            if (self && self->menus && self->menus->CurrentMenu() == self.Get() && !self->menus->IsTransitioning())
                self->BoardPressed(hit.x, hit.z);
        };
    }
    // Release left the verdict at WORKING with no search behind it. Without a new search it would
    // stay there and testing and saving would stay off.
    if (judgeAgain_) {
        judgeAgain_ = false;
        StartSearch();
    }
    // Drawn anew each time, since a test level may have taken the board in the meantime.
    ShowBoard();
    ShowTools();
    ShowVerdict();
    ShowCursor();
}

void EditorMenu::TransitionOutStarting() { Release(); }

void EditorMenu::Release()
{
    // A search nobody will read is called off; the board is judged again when the editor comes back.
    if (worker_.CallOff()) judgeAgain_ = true;
    editing_ = false;
    if (auto* c = cursor_.Get()) c->SetActive(false);
    if (auto* plane = inputPlane.Get()) plane->boardPress = nullptr;
    if (auto* marks = marksParent.Get()) marks->SetActive(false);
    if (!holdsBoard_) return;
    holdsBoard_ = false;
    // The same condition on occupiedScreenAreas as when they were taken: without it, playAreas_
    // was not filled in and would wipe the camera's own function.
    if (auto* camera = cameraPositioner.Get(); camera && occupiedScreenAreas) camera->occupiedScreenAreas = playAreas_;
}

void EditorMenu::Edited()
{
    // Comes first, so that ShowVerdict below already describes the new board and not the last one.
    StartSearch();
    // While the screen is down the board may belong to play, so drawing is left to
    // TransitionInStarting.
    if (editing_) ShowBoard();
    ShowVerdict();
}

// Judges the board in steps: its own problems first, the level rules only if there are none, and
// the solver only if both pass. A board that fails early gets its verdict here without starting
// the worker.
void EditorMenu::StartSearch()
{
    // The running search is for a board that is gone: it is called off and left to finish on its own.
    worker_.CallOff();
    Verdict verdict;
    for (const std::string& problem : board_.Problems()) verdict.problems.push_back(problem);
    const Levels::LevelBlueprint level = board_.ToBlueprint();
    if (verdict.problems.empty()) {
        const auto rules = Levels::LevelProblems(level);
        if (!rules.empty()) {
            verdict.problems.push_back("editor_problem_rules");
            // Only the first broken rule is kept as the detail.
            verdict.detail = rules.front();
        }
    }
    if (!verdict.problems.empty() || !judge) {
        verdict.kind = Verdict::Kind::INVALID;
        verdict_ = verdict;
        return;
    }
    // Clears the old solution and counts. It has to happen before the Poll below, which may
    // already bring the answer: set afterwards, WORKING would overwrite it.
    verdict_ = Verdict{};
    verdict_.kind = Verdict::Kind::WORKING;
    worker_.Start(level, judge);
    // A build without threads has the answer already.
    Poll();
}

// Showing the verdict also switches the test and save buttons, so they follow the answer in the
// same frame.
void EditorMenu::Collect(Verdict verdict)
{
    verdict_ = std::move(verdict);
    ShowVerdict();
}

void EditorMenu::MoveCursor(int dx, int dz)
{
    cursorUsed_ = true;
    // Cells are numbered from 1 to CAP, so a step left from cell 1 stays at 1 instead of wrapping
    // round.
    cursorX_ = std::clamp(cursorX_ + dx, 1, EditorBoard::CAP);
    cursorZ_ = std::clamp(cursorZ_ + dz, 1, EditorBoard::CAP);
    ShowCursor();
}

void EditorMenu::PressAtCursor()
{
    cursorUsed_ = true;
    ShowCursor();
    // The nearest edge of a cell's centre is its south one: the wall tool takes the cursor's north edge instead,
    // which the player sees ahead of the ring.
    const float z = tool_ == Tool::WALL ? float(cursorZ_) + 0.4f : float(cursorZ_);
    // With the cursor at (4, 4) the wall tool presses at (4, 4.4), nearest to the edge at z 4.5,
    // while the other tools press the centre at (4, 4).
    BoardPressed(float(cursorX_), z);
}

void EditorMenu::ShowCursor()
{
    // The ring shows once the keys have come onto the board: a mouse needs no ring.
    if (!cursorUsed_) return;
    // Made on first use, and only if a template is set; afterwards the same ring is moved about.
    if (!cursor_ && !cursorTemplate.IsEmpty()) {
        cursor_ = GetScene().Instantiate(cursorTemplate, nullptr);
        cursor_->SetName("EditorCursor");
    }
    if (auto* c = cursor_.Get()) {
        c->SetActive(editing_);
        c->GetTransform().SetPosition({float(cursorX_), 0.0f, float(cursorZ_)});
    }
}

void EditorMenu::TakeKeys()
{
    const auto* events = Engine::UI::EventSystem::Current();
    // The same condition as for pointer presses: the editor must be in front and settled.
    if (!editing_ || !events || !menus || menus->IsTransitioning() || menus->CurrentMenu() != this) return;
    for (const Engine::KeyInput& key : events->KeysThisFrame()) {
        // Leaves key combinations alone: Ctrl+S must not move the cursor down as a plain S does.
        if (key.ctrl || key.alt) continue;
        // A direction as seen on the screen, with y growing downwards, so up is (0, -1).
        glm::vec2 screen{0.0f};
        switch (key.key) {
        case Engine::KeyCode::UP:
        case Engine::KeyCode::W: screen = {0.0f, -1.0f}; break;
        case Engine::KeyCode::DOWN:
        case Engine::KeyCode::S: screen = {0.0f, 1.0f}; break;
        case Engine::KeyCode::LEFT:
        case Engine::KeyCode::A: screen = {-1.0f, 0.0f}; break;
        case Engine::KeyCode::RIGHT:
        case Engine::KeyCode::D: screen = {1.0f, 0.0f}; break;
        case Engine::KeyCode::RETURN:
        case Engine::KeyCode::SPACE:
            // A framed button takes Return itself.
            if (!events->Focused()) PressAtCursor();
            continue;
        default: continue;
        }
        if (auto* play = keyboardPlay.Get()) {
            // Turns the screen direction into a grid step that fits the way the board is seen.
            const auto& d = play->GridDirectionFor(screen);
            MoveCursor(d.x, d.z);
        } else {
            // Without that mapping only y is flipped, as grid z grows away from the player: up,
            // (0, -1), becomes a step of +1 in z.
            MoveCursor(int(screen.x), int(-screen.y));
        }
    }
}

void EditorMenu::Update(float)
{
    // Keys go first, so an edit in this frame calls the old search off before Poll looks for an
    // answer.
    TakeKeys();
    Poll();
}

void EditorMenu::Poll()
{
    if (auto verdict = worker_.Poll()) Collect(std::move(*verdict));
}

void EditorMenu::WaitForVerdict()
{
    // Waiting alone changes nothing on this menu; the Poll after it moves the answer into
    // verdict_.
    worker_.Wait();
    Poll();
}

void EditorMenu::ShowBoard()
{
    auto* starter = levelStarter.Get();
    auto* board = populator.Get();
    if (!starter || !board || !themeSelector) return;
    const Assets::Theme& theme = themeSelector->ThemeNumber(theme_);
    const Levels::LevelBlueprint level = board_.ToBlueprintInPlace();
    if (level.platforms.empty()) starter->ClearFromEditor();
    else board->PopulateFromBlueprint(level, theme, Levels::DestroyStrategy::IMMEDIATE);
    if (auto* camera = cameraPositioner.Get()) camera->PositionForLevel(Frame());
    // The index counts from 0, the label from 1.
    if (auto* label = themeLabel.Get()) label->Populate({theme_ + 1});

    // A small tile on every cell where a tile may go and none is.
    Engine::SceneObject* marks = marksParent.Get();
    if (!marks) return;
    marks->SetActive(editing_);
    // The marks come from the theme's template, so they are built again only when the theme
    // changes. markedTheme_ starts at -1, which no theme index equals, so the first call builds
    // them.
    if (markedTheme_ != theme_) {
        for (Engine::SceneObject* child : marks->Children()) GetScene().Destroy(child, Engine::DestroyMode::IMMEDIATE);
        for (int x = 1; x <= EditorBoard::CAP; ++x)
            for (int z = 1; z <= EditorBoard::CAP; ++z) {
                Engine::SceneObject* mark = GetScene().Instantiate(theme.slotTemplate, marks);
                mark->SetName("Mark" + std::to_string(x) + "," + std::to_string(z));
                mark->GetTransform().SetLocalPosition({float(x), 0.0f, float(z)});
            }
        markedTheme_ = theme_;
    }
    for (Engine::SceneObject* mark : marks->Children()) {
        const glm::vec3 at = mark->GetTransform().LocalPosition();
        // Adding a half rounds to the nearest cell: a position read back as 2.9999 gives 3, where
        // plain truncation would give 2.
        const bool tile = board_.At(int(at.x + 0.5f), int(at.z + 0.5f)).platform;
        // A mark under a tile is shrunk to nothing and not destroyed, so an edit only has to
        // rescale the marks.
        mark->GetTransform().SetLocalScale(glm::vec3(tile ? 0.0f : markScale));
    }
}

void EditorMenu::ShowTools()
{
    for (const ToolButton& b : toolButtons) {
        auto* image = b.image.Get();
        if (!image) continue;
        bool selected = false;
        // A kind of 0 or more marks a creature button, lit in both creature and egg mode when its
        // kind is chosen. Other buttons carry -1 and compare their tool.
        if (b.kind >= 0) selected = (tool_ == Tool::CREATURE || tool_ == Tool::EGG) && int(kind_) == b.kind;
        else selected = b.tool == tool_ && tool_ != Tool::CREATURE && tool_ != Tool::EGG;
        image->color = selected ? selectedToolColor : toolColor;
    }
    if (auto* egg = eggSwitch.Get()) egg->color = tool_ == Tool::EGG ? selectedToolColor : toolColor;
}

void EditorMenu::ShowActions()
{
    // Clearing and sharing need at least one tile, testing and saving a solvable verdict.
    const bool tiles = !board_.ToBlueprintInPlace().platforms.empty();
    const bool solvable = verdict_.kind == Verdict::Kind::SOLVABLE;
    auto set = [](const Engine::Ref<Engine::UI::Button>& ref, bool on) {
        auto* button = ref.Get();
        if (!button) return;
        // Its own switch, which the screen's slide does not turn back on.
        auto* own = button->GetSceneObject().GetComponent<Quillon::UI::Core::DisableableButton>();
        if (!own) own = button->GetSceneObject().AddComponent<Quillon::UI::Core::DisableableButton>();
        own->SetEnabled(on);
    };
    set(undoButton, board_.CanUndo());
    set(redoButton, board_.CanRedo());
    set(clearButton, tiles);
    set(shareButton, tiles);
    set(testButton, solvable);
    set(saveButton, solvable);
}

void EditorMenu::ShowVerdict()
{
    // Done before the label is looked at, so the buttons stay right on a screen without one.
    ShowActions();
    auto* label = verdictLabel.Get();
    if (!label) return;
    const auto& texts = Quillon::Assets::LocalizedTextLibrary::Shared();
    switch (verdict_.kind) {
    case Verdict::Kind::WORKING:
        label->localizedTemplate = texts.Get("editor_verdict_working");
        label->Populate({});
        break;
    case Verdict::Kind::SOLVABLE:
        // The number of solutions is named only when there is one to name; both texts are handed
        // the same three values in the same order.
        label->localizedTemplate = texts.Get(verdict_.solutions > 0 ? "editor_verdict_solvable_counted" : "editor_verdict_solvable");
        label->Populate({verdict_.moves, static_cast<unsigned long long>(verdict_.solutions),
                         static_cast<unsigned long long>(verdict_.states)});
        break;
    case Verdict::Kind::UNSOLVABLE:
        label->localizedTemplate = texts.Get("editor_verdict_unsolvable");
        label->Populate({static_cast<unsigned long long>(verdict_.states)});
        break;
    case Verdict::Kind::UNDECIDED:
        label->localizedTemplate = texts.Get("editor_verdict_undecided");
        label->Populate({static_cast<unsigned long long>(verdict_.states)});
        break;
    case Verdict::Kind::INVALID:
        // Only the first problem is shown. The check guards front(), which must not be called on
        // an empty list.
        label->localizedTemplate = texts.Get(verdict_.problems.empty() ? "editor_problem_no_tile" : verdict_.problems.front());
        label->Populate({});
        break;
    }
}

void EditorMenu::Say(const std::string& key, const std::string& detail)
{
    // Kept even without a label, because Notice and NoticeDetail read them. An empty key clears
    // the notice by way of a text of its own.
    notice_ = key;
    noticeDetail_ = detail;
    auto* label = noticeLabel.Get();
    if (!label) return;
    label->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key.empty() ? "editor_notice_none" : key);
    label->Populate({detail});
}

} // namespace Game::UI::Editor
