#pragma once
// The level scene with small packs and the result screens' economy of the tests: pack 1 has three levels, pack 2
// (two levels) unlocks at two completed levels and pack 3 (one level) at three. Every level is solved by the
// snail going north and then east onto the goal.
#include "../../levels/play/LevelHarness.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/Menus.h"
#include "game/coins/CoinInventory.h"
#include "game/persistence/Progress.h"
#include "game/ui/game/GameMenu.h"

#include <fstream>
#include <string>

namespace ResultTests {

using namespace PlayTests;

class ResultsHarness : public LevelHarness {
public:
    // The goal north-east of the snail; two moves.
    static inline const std::vector<std::string> SOLVABLE = {". G", ".S ."};
    static constexpr const char* SOLUTION = "1,1,N 1,2,E";

    explicit ResultsHarness(const std::string& showAfterLevels = R"(["1-1"])")
    {
        const auto config = Engine::Resources::Root() / "config";
        std::ofstream(config / "packs.json") << R"({"packs": [
            {"number": 1, "levelCount": 3, "starsToUnlock": 0, "color": [1, 0, 0, 1], "inactiveColor": [1, 0, 0, 1]},
            {"number": 2, "levelCount": 2, "starsToUnlock": 2, "color": [0, 1, 0, 1], "inactiveColor": [0, 1, 0, 1]},
            {"number": 3, "levelCount": 1, "starsToUnlock": 3, "color": [0, 0, 1, 1], "inactiveColor": [0, 0, 1, 1]}]})";
        std::ofstream(config / "results.json")
            << R"({"restartsBeforeDisplaying": 3, "showAfterLevels": )" << showAfterLevels << "}";
        std::ofstream(config / "prices.json") << R"({"unlockLevelPrice": 50, "coinHintPrice": 25, "extraMovePrice": 10,
            "skipLevelPrice": 5, "ratingReward": 7, "followReward": 25})";
        for (const LevelId id : {LevelId(1, 1), LevelId(1, 2), LevelId(1, 3), LevelId(2, 1), LevelId(2, 2), LevelId(3, 1)})
            world.WriteLevel(id, LevelJson(SOLVABLE, SOLUTION));
    }

    // Brings the game onto the level screen of the given level, whatever screen the game starts on.
    void PlayFromStart(const LevelId& id = LevelId(1, 1))
    {
        Start(id);
        if (ScreenName() == "WelcomeMenu") Click("PlayButton");
        Settle();
    }

    std::string ScreenName() const { return Current() ? Current()->GetSceneObject().Name() : ""; }
    Game::Persistence::Progress& Progress() const { return *level->services.progress; }

    Engine::UI::Button* ButtonOrNull(const std::string& name) const
    {
        for (auto* button : Current()->GetSceneObject().GetComponentsInChildren<Engine::UI::Button>())
            if (button->GetSceneObject().Name() == name) return button;
        return nullptr;
    }
    // Clicks the named button of the screen showing as a tap would, then lets the screens settle; false when the
    // screen has no such button or it could not be clicked.
    bool Click(const std::string& name)
    {
        auto* button = ButtonOrNull(name);
        if (!button || !button->Click()) return false;
        Settle();
        return true;
    }
    void Back()
    {
        queue.KeyDown(Engine::KeyCode::ESCAPE);
        Frames(1);
        Settle();
    }
    // The two moves of the solution; ends on the result screen, settled.
    void Solve()
    {
        Swipe(1, 1, Direction::NORTH);
        UntilControl();
        Swipe(1, 2, Direction::EAST);
        Settle();
    }
    // One counted move that solves nothing, so the restart button can be used.
    void MoveAside()
    {
        Swipe(1, 1, Direction::EAST);
        Settle();
    }
    Engine::SceneObject* Find(const std::string& name) const
    {
        for (auto* object : AllUnder(Current()->GetSceneObject()))
            if (object->Name() == name) return object;
        return nullptr;
    }

private:
    static std::vector<Engine::SceneObject*> AllUnder(Engine::SceneObject& root)
    {
        std::vector<Engine::SceneObject*> all{&root};
        for (std::size_t i = 0; i < all.size(); ++i)
            for (auto* child : all[i]->Children()) all.push_back(child);
        return all;
    }
};

inline bool Shown(const Engine::SceneObject* object)
{
    return object && object->GetTransform().LocalScale() != glm::vec3(0.0f);
}

} // namespace ResultTests
