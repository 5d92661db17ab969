/*
 * Builds the level editor's screen and the list of the player's own levels, and makes the judge
 * that decides whether a drawn level can be solved. Both builders load a layout, create the
 * widgets and leave pointers and callbacks in menus that already exist in the scene; from then on
 * clicks go to the menus. Button rows lay themselves out again when the canvas changes size, and
 * the list's rows are thrown away and rebuilt each time the menu shows entries. The judge checks
 * the rules first, then runs the solver within limits, and counts the shortest solutions on small
 * boards only.
 */
#include "app/screens/editor/EditorScreen.h"

#include "app/level/LevelScene.h"
#include "app/screens/Icons.h"
#include "app/screens/MenuButtons.h"
#include "app/screens/ScreenKit.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/LocalizedTemplateText.h"
#include "framework/assets/LocalizedTextLibrary.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/CreatureSettings.h"
#include "game/levels/LevelCheck.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/ui/editor/EditorMenu.h"
#include "game/ui/editor/MyLevelsMenu.h"
#include "solver/CompactBoard.h"
#include "solver/Explorer.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>

namespace App::Screens {

using Engine::SceneObject;
using Engine::UI::RectTransform;
using Game::UI::Editor::EditorMenu;
using Game::UI::Editor::Verdict;

namespace {

// A solve that visited no more states than this is followed by a count of the shortest solutions.
// The count itself may use twice as many, 600,000.
constexpr std::uint64_t EDITOR_COUNTED_STATES = 300'000;

// A localised label whose text the screen fills (and changes) as it goes.
Quillon::Assets::LocalizedTemplateText& MakeTemplateLabel(SceneObject& parent, const std::string& name,
                                                          const ScreenLayout& layout, const Engine::Json& element,
                                                          const std::string& key)
{
    Engine::UI::Text& text = MakeLabel(parent, name, layout, element);
    auto* filled = text.GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
    filled->localizedTemplate = Quillon::Assets::LocalizedTextLibrary::Shared().Get(key);
    return *filled;
}

// The screen rectangles (pixels, top left origin) of the named elements as laid out for the canvas's shape.
std::vector<Engine::UI::Rect> Areas(const ScreenLayout& layout, const Engine::UI::Canvas& canvas,
                                    const std::vector<std::string>& names)
{
    // Worked example on a 1080 by 1920 canvas with scale 0.5: anchor and pivot (0.5, 1), position
    // (0, -100) and size (400, 200) put the pivot point at (540, 1820). The corners are then (340,
    // 1620) and (740, 1820), which become the pixels (170, 50) to (370, 150).
    const glm::vec2 size = canvas.Size();
    const float scale = canvas.ScaleFactor();
    std::vector<Engine::UI::Rect> areas;
    for (const std::string& name : names) {
        const Engine::Json e = layout.ForAspect(layout.Element(name), size.x / size.y);
        // "anchor" sets both ends at once. "anchorMin" and "anchorMax" override it one by one and
        // so let an element stretch with the canvas.
        const glm::vec2 anchor = layout.Vec2(e, "anchor", {0.5f, 0.5f});
        const glm::vec2 anchorMin = layout.Vec2(e, "anchorMin", anchor);
        const glm::vec2 anchorMax = layout.Vec2(e, "anchorMax", anchor);
        const glm::vec2 pivot = layout.Vec2(e, "pivot", {0.5f, 0.5f});
        const glm::vec2 position = layout.Vec2(e, "position", {0.0f, 0.0f});
        // The size is added to the span between the anchors: with anchors at 0 and 1 and a size of
        // -40, the element is 40 units narrower than the canvas.
        const glm::vec2 own = (anchorMax - anchorMin) * size + layout.Vec2(e, "size", {0.0f, 0.0f});
        // The position is measured from the point that the pivot marks within the anchor span, not
        // from the span's corner.
        const glm::vec2 pivotPoint = anchorMin * size + (anchorMax - anchorMin) * size * pivot + position;
        const glm::vec2 low = pivotPoint - own * pivot, high = low + own;
        // Canvas y runs up and pixel y runs down, so the upper edge, high.y, gives the smaller
        // pixel value and has to come first.
        areas.push_back({{low.x * scale, (size.y - high.y) * scale}, {high.x * scale, (size.y - low.y) * scale}});
    }
    return areas;
}

// Lays a row's buttons out side by side from its centre; a wide layout may narrow them ("buttonWidth").
class RowPlacer : public Engine::Component {
public:
    // A copy, because the row lays itself out again long after the builder's own layout has gone.
    ScreenLayout layout;
    std::string element;
    std::vector<Engine::Ref<RectTransform>> buttons;
    Engine::Ref<Engine::UI::Canvas> canvas;

    void Place()
    {
        // Without a canvas a portrait shape is assumed, so that a wide or narrow variant can still
        // be chosen.
        const glm::vec2 size = canvas ? canvas->Size() : glm::vec2(1080.0f, 1920.0f);
        const Engine::Json e = layout.ForAspect(layout.Element(element), size.x / size.y);
        const float spacing = layout.Number(e, "spacing");
        const float width = layout.Number(e, "buttonWidth");
        const float n = float(buttons.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            RectTransform* rect = buttons[i].Get();
            // A button that has gone is skipped but still counts in n, so the remaining ones keep
            // their places.
            if (!rect) continue;
            // Centres the row on zero: four buttons with a spacing of 200 stand at -300, -100, 100
            // and 300, and a single button stands at 0.
            rect->SetAnchoredPosition({(float(i) - (n - 1.0f) / 2.0f) * spacing, 0.0f});
            rect->sizeDelta.x = width;
        }
    }

protected:
    void Update(float) override
    {
        const glm::vec2 size = canvas ? canvas->Size() : glm::vec2(0.0f);
        // Laying out only on a change of size keeps the frame cheap. Without a canvas the size
        // stays zero, so this runs once and then rests.
        if (size == seen_) return;
        seen_ = size;
        Place();
    }

private:
    // No canvas has a negative size, so the first update always sees a change and places the
    // buttons.
    glm::vec2 seen_{-1.0f};
};

// A handle used while the screen is being built: the object is the parent of new buttons, the
// placer keeps track of them.
struct Row {
    SceneObject* object;
    RowPlacer* placer;
};

Row MakeRow(SceneObject& root, const std::string& name, const ScreenLayout& layout, const std::string& element,
            Engine::UI::Canvas* canvas)
{
    SceneObject& object = MakeRect(root, name, layout, layout.Element(element));
    // The placer needs its layout, element and canvas before the first button is added, because
    // adding one places the row at once.
    auto* placer = object.AddComponent<RowPlacer>();
    placer->layout = layout;
    placer->element = element;
    placer->canvas = canvas;
    return {&object, placer};
}

Engine::UI::Button& AddToRow(Row& row, const std::string& name, const ScreenLayout& layout, const char* look,
                             const std::string& textKey, Game::Audio::GameFx* fx, std::function<void()> clicked)
{
    // The look is copied and its anchor forced to the centre, since the placer computes offsets
    // from the middle of the row.
    Engine::Json e = layout.Element(look);
    e["anchor"] = {0.5, 0.5};
    Engine::UI::Button& button = MakeMenuButton(*row.object, name, layout, e, textKey, fx, std::move(clicked));
    row.placer->buttons.push_back(&RectTransform::Of(button.GetSceneObject()));
    // Every new button shifts the earlier ones, so the whole row is placed again: the first stands
    // at 0 until a second moves it half a spacing to the left.
    row.placer->Place();
    return button;
}

// One of My levels' rows: its number, size and moves (or that it is damaged), its solved star and its buttons,
// named after the file's number.
void BuildLevelRow(SceneObject& root, const Game::Editor::OwnLevels::Entry& entry, int index, const ScreenLayout& layout,
                   Game::UI::Editor::MyLevelsMenu& menu, Game::Audio::GameFx* fx)
{
    using Game::UI::Editor::MyLevelsMenu;
    const auto& texts = Quillon::Assets::LocalizedTextLibrary::Shared();
    // "level-3.json" -> "3".
    const std::string number = entry.name.substr(6, entry.name.size() - 6 - 5);
    // The number is cut out by position, so a name needs the six characters in front and the five
    // behind: "level-12.json" has 13 characters, and 13 - 6 - 5 leaves 2. Carrying it in the
    // object names keeps the rows and their buttons apart.
    root.SetName("Row" + number);
    RectTransform::Of(root).Stretch();
    Engine::UI::Image& row = MakePanel(root, "Panel", layout, layout.Element("row"));
    SceneObject& panel = row.GetSceneObject();
    // The index counts from the top of the shown list, and a row's y falls with it: index 3 with a
    // spacing of 150 stands at -450.
    RectTransform::Of(panel).SetAnchoredPosition({0.0f, -float(index) * layout.Number(layout.Element("rows"), "spacing")});
    auto* title = MakeLabel(panel, "Name", layout, layout.Element("rowName")).GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
    title->localizedTemplate = texts.Get("mylevels_level");
    title->Populate({number});
    auto* detail = MakeLabel(panel, "Detail", layout, layout.Element("rowDetail")).GetSceneObject().AddComponent<Quillon::Assets::LocalizedTemplateText>();
    // An entry without a blueprint is listed as damaged, with no size or move count to show.
    if (entry.blueprint) {
        const auto& b = *entry.blueprint;
        const std::string& solution = b.metadata.solutionString;
        // Moves are separated by single spaces, so "a b c" has two spaces and three moves. The
        // empty string is handled apart, because the sum would otherwise give one move.
        const int moves = solution.empty() ? 0 : 1 + int(std::count(solution.begin(), solution.end(), ' '));
        detail->localizedTemplate = texts.Get("mylevels_detail");
        // Both ends of the platform belong to it, hence the 1: from -1 to 3 it is 5 wide.
        detail->Populate({b.GetPlatformMaxX() - b.GetPlatformMinX() + 1, b.GetPlatformMaxZ() - b.GetPlatformMinZ() + 1, moves});
    } else {
        detail->localizedTemplate = texts.Get("mylevels_damaged");
        detail->Populate({});
    }
    if (entry.solved) MakeIcon(panel, "SolvedStar", layout, layout.Element("rowStar"), "star");

    // Holding the menu's methods as member pointers lets one loop build all the buttons from a
    // table.
    struct Action {
        const char* name;
        const char* key;
        void (MyLevelsMenu::*clicked)(const std::string&);
        bool needsLevel; // a damaged file can only be deleted
    };
    // The order here is the order on screen from right to left: with "firstX" 400 and a spacing of
    // 110, Delete stands at 400, Duplicate at 290, Edit at 180 and Play at 70. Delete comes first,
    // so it has the same place in a damaged row.
    const Action actions[] = {{"Delete", "mylevels_delete", &MyLevelsMenu::DeleteClicked, false},
                              {"Duplicate", "mylevels_duplicate", &MyLevelsMenu::DuplicateClicked, true},
                              {"Edit", "mylevels_edit", &MyLevelsMenu::EditClicked, true},
                              {"Play", "mylevels_play", &MyLevelsMenu::PlayClicked, true}};
    const Engine::Json& look = layout.Element("rowButton");
    const float spacing = layout.Number(look, "spacing");
    float x = layout.Number(look, "firstX");
    MyLevelsMenu* m = &menu;
    for (const Action& a : actions) {
        // Skipping before x moves on means a missing button leaves no gap.
        if (a.needsLevel && !entry.blueprint) continue;
        // The click handler runs long after the entry and the table have gone, so it keeps its own
        // copy of the file name and of the member pointer.
        const std::string file = entry.name;
        auto clicked = a.clicked;
        Engine::UI::Button& b = MakeMenuButton(panel, std::string(a.name) + "Button" + number, layout, look, a.key, fx,
                                               [m, clicked, file] { (m->*clicked)(file); });
        RectTransform::Of(b.GetSceneObject()).SetAnchoredPosition({x, 0.0f});
        x -= spacing;
    }
}

} // namespace

Game::UI::Editor::Judge MakeEditorJudge(const Game::Assets::SharedAssets& assets, std::uint64_t maxStates)
{
    // The settings are loaded once and copied into the returned function, which therefore needs
    // neither the assets nor a new load for each level. Without a leg configuration the retreat
    // distance is 1.
    const Solver::CreatureSettings settings =
        Solver::CreatureSettings::From(Game::Characters::CreatureSettings::Load(), assets.lc ? assets.lc->retreatTravelDistance : 1);
    return [settings, maxStates](const Game::Levels::LevelBlueprint& level, const std::atomic<bool>& cancel) {
        Verdict verdict;
        // A level that breaks the rules is answered here with the reason and never reaches the
        // solver.
        if (const std::string problem = Solver::CompactLevel::PlayabilityProblem(level); !problem.empty()) {
            verdict.kind = Verdict::Kind::INVALID;
            verdict.problems = {"editor_problem_rules"};
            verdict.detail = problem;
            return verdict;
        }
        // The solver works under several limits at once: moves, states, memory (384 shifted left
        // by 20 bits is 402,653,184 bytes) and 8 seconds. It also receives the address of the
        // caller's cancel flag, so the flag must stay alive until the judge returns.
        Solver::SolveOptions options;
        options.maxMoves = Game::Levels::MAX_SOLUTION_MOVES;
        options.maxStates = maxStates;
        options.maxMemoryBytes = std::size_t(384) << 20;
        options.cancel = &cancel;
        options.timeBudget = std::chrono::milliseconds(8000);
        const Solver::SolveResult result = Solver::Solve(Solver::CompactLevel::FromBlueprint(level, settings), options);
        verdict.states = result.states;
        // The three outcomes must stay apart: a solution was found, the solver ran out of its
        // limits, or it finished without finding one.
        if (result.solvable) {
            verdict.kind = Verdict::Kind::SOLVABLE;
            verdict.moves = int(result.moves.size());
            verdict.solution = Solver::SolutionText(result.moves);
            // Counting the shortest solutions walks the same states again, without a way to call it off: only
            // for boards small enough that it takes a moment.
            if (result.states <= EDITOR_COUNTED_STATES && !cancel.load()) {
                Solver::ExploreOptions explore;
                // The length just found is the shortest worth counting, so the walk is not allowed
                // to go beyond it.
                explore.maxMoves = verdict.moves;
                explore.maxStates = EDITOR_COUNTED_STATES * 2;
                explore.maxBytes = options.maxMemoryBytes;
                const Solver::Exploration walked =
                    Solver::Explore(Solver::CompactLevel::FromBlueprint(level, settings), explore);
                // A walk that was cut short could have missed solutions, so its count is dropped
                // and the verdict keeps its default.
                if (walked.solvable && !walked.exhausted) verdict.solutions = walked.shortestSolutions;
            }
        } else if (result.exhausted) {
            // Running out of a limit proves nothing about the level, so it must not be reported as
            // unsolvable; the detail tells which result the solver gave up with.
            verdict.kind = Verdict::Kind::UNDECIDED;
            verdict.detail = Solver::ExhaustedText(result, options);
        } else {
            verdict.kind = Verdict::Kind::UNSOLVABLE;
        }
        return verdict;
    };
}

void BuildEditorScreen(Level::LevelScene& world)
{
    EditorMenu& menu = *world.screens.editorMenu;
    SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("editor");
    // The click handlers outlive this function, so they capture this pointer by value and nothing
    // that is local here.
    EditorMenu* m = &menu;
    Game::Audio::GameFx* fx = world.services.fx;
    // The canvas may be missing. The rows then fall back to a default shape, and no occupied areas
    // are reported at the end.
    auto* canvas = root.GetComponentInParent<Engine::UI::Canvas>();

    menu.toolColor = layout.Color(layout.json, "toolColor");
    menu.selectedToolColor = layout.Color(layout.json, "selectedToolColor");
    menu.markScale = layout.Number(layout.json, "markScale");

    Row top = MakeRow(root, "Actions", layout, "topRow", canvas);
    menu.optionalBackButton = &AddToRow(top, "BackButton", layout, "button", "back", fx, [m] { m->BackClicked(); });
    menu.undoButton = &AddToRow(top, "UndoButton", layout, "button", "undo", fx, [m] { m->UndoClicked(); });
    menu.redoButton = &AddToRow(top, "RedoButton", layout, "button", "editor_redo", fx, [m] { m->RedoClicked(); });
    menu.clearButton = &AddToRow(top, "ClearButton", layout, "button", "editor_clear", fx, [m] { m->ClearClicked(); });
    // Made without a text key, because the template label added next carries the button's text and
    // the menu changes it with the theme.
    Engine::UI::Button& theme = AddToRow(top, "ThemeButton", layout, "button", "", fx, [m] { m->ThemeClicked(); });
    menu.themeLabel = &MakeTemplateLabel(theme.GetSceneObject(), "Label", layout, layout.Element("themeLabel"), "editor_theme");

    Row second = MakeRow(root, "LevelActions", layout, "secondRow", canvas);
    menu.testButton = &AddToRow(second, "TestButton", layout, "button", "editor_test", fx, [m] { m->TestClicked(); });
    menu.saveButton = &AddToRow(second, "SaveButton", layout, "button", "editor_save", fx, [m] { m->SaveClicked(); });
    menu.shareButton = &AddToRow(second, "ShareButton", layout, "button", "editor_share", fx, [m] { m->ShareClicked(); });
    AddToRow(second, "PasteButton", layout, "button", "editor_paste", fx, [m] { m->PasteClicked(); });

    menu.verdictLabel = &MakeTemplateLabel(root, "Verdict", layout, layout.Element("verdict"), "editor_problem_no_tile");
    menu.noticeLabel = &MakeTemplateLabel(root, "Notice", layout, layout.Element("notice"), "editor_notice_none");

    using Tool = Game::Editor::Tool;
    Row tools = MakeRow(root, "Tools", layout, "toolRow1", canvas);
    // Adds a tool button and records its image, its tool and a creature kind, so that the menu can
    // recolour the button that is selected. The -1 means the tool has no creature.
    auto tool = [&](Row& row, const std::string& name, const std::string& key, Tool t) {
        Engine::UI::Button& b = AddToRow(row, name, layout, "toolButton", key, fx, [m, t] { m->ToolClicked(t); });
        menu.toolButtons.push_back({b.GetSceneObject().GetComponent<Engine::UI::Image>(), t, -1});
    };
    tool(tools, "ToolTileButton", "editor_tool_tile", Tool::TILE);
    tool(tools, "ToolGoalButton", "editor_tool_goal", Tool::GOAL);
    tool(tools, "ToolWallButton", "editor_tool_wall", Tool::WALL);
    tool(tools, "ToolEraseButton", "editor_tool_erase", Tool::ERASE);
    // The egg has a handler and a field of its own and is not among the tool buttons, so choosing
    // a tool does not go through it.
    Engine::UI::Button& egg = AddToRow(tools, "ToolEggButton", layout, "toolButton", "editor_tool_egg", fx, [m] { m->EggClicked(); });
    menu.eggSwitch = egg.GetSceneObject().GetComponent<Engine::UI::Image>();

    Row kindsA = MakeRow(root, "Creatures", layout, "toolRow2", canvas);
    Row kindsB = MakeRow(root, "MoreCreatures", layout, "toolRow3", canvas);
    // Every creature type gets a button, so a new type needs a text under its key and room in its
    // row. The key is the title in lower case: a type titled "Abc" looks for "creature_abc".
    for (int kind = 0; kind < Game::Characters::CHARACTER_TYPE_COUNT; ++kind) {
        const auto type = Game::Characters::CharacterType(kind);
        const std::string name = Game::Characters::CharacterTypeTitle(type);
        std::string key = name;
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
        // Kinds 0 to 4 go to the first creature row and the rest to the second.
        Engine::UI::Button& b = AddToRow(kind < 5 ? kindsA : kindsB, "Tool" + name + "Button", layout,
                                         "toolButton", "creature_" + key, fx, [m, type] { m->CreatureClicked(type); });
        menu.toolButtons.push_back({b.GetSceneObject().GetComponent<Engine::UI::Image>(), Tool::CREATURE, kind});
    }

    // While the editor is up the camera frames the board clear of the editor's own rows.
    if (canvas) {
        // The callback is run later by the menu, so it holds a copy of the layout and a checked
        // reference to the canvas; once the canvas has gone it reports no areas. The names must be
        // elements of the layout file, and a new row of buttons has to be added to them by hand.
        Engine::Ref<Engine::UI::Canvas> canvasRef(canvas);
        menu.occupiedScreenAreas = [layout, canvasRef] {
            return canvasRef ? Areas(layout, *canvasRef.Get(), {"topRow", "secondRow", "verdict", "notice", "toolRow1",
                                                                "toolRow2", "toolRow3"})
                             : std::vector<Engine::UI::Rect>{};
        };
    }
}

void BuildMyLevelsScreen(Level::LevelScene& world)
{
    Game::UI::Editor::MyLevelsMenu& menu = *world.screens.myLevelsMenu;
    SceneObject& root = menu.GetSceneObject();
    const ScreenLayout layout = ScreenLayout::Load("mylevels");
    Game::UI::Editor::MyLevelsMenu* m = &menu;
    Game::Audio::GameFx* fx = world.services.fx;

    MakeTitle(root, "Title", layout, "title", "mylevels_title");
    menu.optionalBackButton = &MakeMenuButton(root, "BackButton", layout, layout.Element("backButton"), "back", fx,
                                              [m] { m->BackClicked(); });
    MakeMenuButton(root, "NewLevelButton", layout, layout.Element("newButton"), "mylevels_new", fx, [m] { m->NewClicked(); });
    // Nothing but level rows may be put under this object, because showing a list destroys all its
    // children.
    SceneObject& rows = MakeRect(root, "Rows", layout, layout.Element("rows"));
    Engine::UI::Text& empty = MakeLabel(root, "Empty", layout, layout.Element("empty"), "mylevels_empty");
    menu.noticeLabel = &MakeTemplateLabel(root, "Notice", layout, layout.Element("notice"), "editor_notice_none");
    menu.pageLabel = &MakeTemplateLabel(root, "Page", layout, layout.Element("pageLabel"), "mylevels_page");
    MakeMenuButton(root, "PreviousPageButton", layout, layout.Element("previousPageButton"), "mylevels_previous", fx,
                   [m] { m->PreviousPageClicked(); });
    MakeMenuButton(root, "NextPageButton", layout, layout.Element("nextPageButton"), "mylevels_next", fx,
                   [m] { m->NextPageClicked(); });

    Engine::UI::Image& confirm = MakePanel(root, "ConfirmDelete", layout, layout.Element("confirmPanel"));
    MakeLabel(confirm.GetSceneObject(), "Question", layout, layout.Element("confirmText"), "mylevels_confirm_delete");
    MakeMenuButton(confirm.GetSceneObject(), "ConfirmDeleteButton", layout, layout.Element("confirmDeleteButton"),
                   "mylevels_delete", fx, [m] { m->ConfirmDeleteClicked(); });
    MakeMenuButton(confirm.GetSceneObject(), "CancelDeleteButton", layout, layout.Element("cancelDeleteButton"),
                   "mylevels_keep", fx, [m] { m->CancelDeleteClicked(); });
    // The question starts out of sight. The menu receives the whole panel, so text and both
    // buttons appear and vanish together.
    confirm.GetSceneObject().SetActive(false);
    menu.confirmPanel = &confirm.GetSceneObject();

    // The callback can be run after these objects have gone, so it holds references that it checks
    // rather than plain ones.
    Engine::Ref<SceneObject> rowsRef(&rows);
    Engine::Ref<SceneObject> emptyRef(&empty.GetSceneObject());
    // Replaces the rows on screen with those of the given entries; the menu calls it whenever its
    // list has to be drawn anew.
    menu.showRows = [layout, rowsRef, emptyRef, m, fx](const std::vector<Game::Editor::OwnLevels::Entry>& entries, int) {
        SceneObject* parent = rowsRef.Get();
        if (!parent) return;
        // The old rows go at the end of the frame (a click on one of their buttons may be running now); until then
        // they are hidden, so that nothing finds them.
        for (SceneObject* child : parent->Children()) {
            child->SetActive(false);
            parent->GetScene().Destroy(child, Engine::DestroyMode::SAFE);
        }
        // The "empty" note shows exactly when there are no entries, and is hidden again as soon as
        // there are some.
        if (auto* e = emptyRef.Get()) e->SetActive(entries.empty());
        // The index restarts at 0 with each call, so the rows always begin at the top.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            // Built as a template, so that the row's texts find their assets when they wake.
            parent->GetScene().Instantiate(Engine::Template{"Row", [&](SceneObject& root) {
                BuildLevelRow(root, entry, int(i), layout, *m, fx);
            }}, parent);
        }
    };
}

} // namespace App::Screens
