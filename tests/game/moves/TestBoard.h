#pragma once
// Small boards written as text for the move engine's tests.
//
// Rows run from north (first) to south (last); tokens are separated by spaces. A token is the terrain followed by
// an optional creature: terrain '.' platform, 'G' goal, '_' hole; creature S snail, P spider, H grasshopper,
// L ladybug, B butterfly, U bumblebee, C caterpillar, E beetle, R cockroach, or 'o' an egg followed by the letter
// of what hatches from it (just 'o' hatches a snail). The rows given are the platform cells of a standardised
// board: the first token of the last row is cell (1, 1); a ring of holes is added all around, so the grid is two
// cells wider and taller than the text. Walls are "x,z,D": between cell (x, z) and its neighbour in D.
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "framework/data/Direction.h"
#include "game/assets/SharedAssets.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/CreatureTemplates.h"
#include "game/characters/Egg.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/core/Move.h"
#include "game/moves/sequences/Sequence.h"
#include "game/slots/Slot.h"
#include "game/slots/Wall.h"

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestBoards {

using Game::Characters::Character;
using Game::Characters::CharacterType;
using Game::Characters::Egg;
using Game::Slots::Slot;
using Quillon::Data::Spatial::Direction;

inline const std::map<char, CharacterType>& Letters()
{
    static const std::map<char, CharacterType> letters = {
        {'S', CharacterType::SNAIL},       {'P', CharacterType::SPIDER},    {'H', CharacterType::GRASSHOPPER},
        {'L', CharacterType::LADYBUG},     {'B', CharacterType::BUTTERFLY}, {'U', CharacterType::BUMBLEBEE},
        {'C', CharacterType::CATERPILLAR}, {'E', CharacterType::BEETLE},    {'R', CharacterType::COCKROACH}};
    return letters;
}

inline char LetterOf(CharacterType type)
{
    for (const auto& [letter, t] : Letters())
        if (t == type) return letter;
    return '?';
}

// Durations that make the timing tests easy to read; all curves linear from 0 to 1 unless a test sets others.
inline std::shared_ptr<Game::Assets::LegConfiguration> SimpleLegConfiguration()
{
    auto lc = std::make_shared<Game::Assets::LegConfiguration>();
    lc->characterRotationDuration = 0.1f;
    lc->goalReachedAnimationDuration = 0.5f;
    lc->standardFallDuration = 0.5f;
    lc->retreatDelayStopDurationMultiplier = 0.5f;
    lc->retreatTravelDistance = 1;
    lc->retreatWalkDuration = 0.2f;
    lc->retreatStopDuration = 0.3f;
    lc->hatch.duration = 0.4f;
    lc->goalReachedTileRotationCurve = Engine::KeyframeCurve::Linear();
    lc->goalReachedCharacterScaleCurve = Engine::KeyframeCurve::Linear(1.0f, 0.0f);
    lc->fallScaleCurve = Engine::KeyframeCurve{{-2.0f, 0.0f, 0.5f, 0.5f}, {0.0f, 1.0f, 0.5f, 0.5f}};
    return lc;
}

// The game's movement per kind, with round durations.
inline Game::Characters::CreatureSettings SimpleCreatureSettings()
{
    using Game::Characters::MovementKind;
    Game::Characters::CreatureSettings s;
    auto set = [&](CharacterType type, MovementKind kind, int distance) {
        auto& m = s.perType[static_cast<std::size_t>(type)];
        m = {};
        m.movement = kind;
        m.travelDistance = distance;
        m.walkDuration = 0.25f;
        m.stopDuration = 0.3f;
        m.pushedDelay = 0.1f;
        m.pushedDuration = 0.3f;
    };
    set(CharacterType::SNAIL, MovementKind::GROUND, 1);
    set(CharacterType::SPIDER, MovementKind::GROUND, 32);
    set(CharacterType::LADYBUG, MovementKind::GROUND, 2);
    set(CharacterType::CATERPILLAR, MovementKind::GROUND, 1);
    set(CharacterType::COCKROACH, MovementKind::CRAWL, 32);
    set(CharacterType::BEETLE, MovementKind::PUSH, 1);
    set(CharacterType::GRASSHOPPER, MovementKind::JUMPING, 1);
    set(CharacterType::BUTTERFLY, MovementKind::FLYING, 2);
    set(CharacterType::BUMBLEBEE, MovementKind::FLYING, 3);
    return s;
}

class Board {
public:
    explicit Board(const std::vector<std::string>& rows, const std::vector<std::string>& walls = {},
                   std::shared_ptr<const Game::Assets::LegConfiguration> lc = SimpleLegConfiguration(),
                   const Game::Characters::CreatureSettings& settings = SimpleCreatureSettings())
    {
        assets.lc = std::move(lc);
        assets.characterTemplatesPerType = Game::Characters::BuildCharacterTemplates(settings, &assets);
        assets.eggTemplate = Game::Characters::BuildEggTemplate();
        charactersParent = scene.CreateObject("Characters");
        eggsParent = scene.CreateObject("Eggs");
        auto* slotsParent = scene.CreateObject("Slots");

        std::vector<std::vector<std::string>> tokens;
        for (const auto& row : rows) {
            std::istringstream in(row);
            std::vector<std::string> line;
            for (std::string t; in >> t;) line.push_back(t);
            tokens.push_back(line);
        }
        const int innerRows = static_cast<int>(tokens.size());
        const int innerColumns = innerRows == 0 ? 0 : static_cast<int>(tokens[0].size());
        width = innerColumns + 2;
        height = innerRows + 2;
        grid.assign(static_cast<std::size_t>(width), std::vector<Slot*>(static_cast<std::size_t>(height), nullptr));
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < height; ++z) {
                auto* object = scene.CreateObject("Slot " + std::to_string(x) + "-" + std::to_string(z), slotsParent);
                object->GetTransform().SetPosition({static_cast<float>(x), 0.0f, static_cast<float>(z)});
                object->CreateChild("Platform");
                auto* slot = object->AddComponent<Slot>();
                slot->x = x;
                slot->z = z;
                grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] = slot;
            }
        for (auto& column : grid)
            for (Slot* slot : column) slot->SetNeighbors(grid);
        for (int r = 0; r < innerRows; ++r) {
            if (static_cast<int>(tokens[static_cast<std::size_t>(r)].size()) != innerColumns)
                throw std::invalid_argument("ragged test board");
            for (int c = 0; c < innerColumns; ++c)
                Place(c + 1, innerRows - r, tokens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
        for (const auto& wall : walls) AddWall(wall);
    }

    Slot& At(int x, int z) const { return *grid.at(static_cast<std::size_t>(x)).at(static_cast<std::size_t>(z)); }
    Character& CharacterAt(int x, int z) const
    {
        Character* c = At(x, z).GetCharacter();
        if (!c) throw std::invalid_argument("no character there");
        return *c;
    }

    std::unique_ptr<Game::Moves::Core::Move> Swipe(int x, int z, const Direction& direction)
    {
        auto* movement = CharacterAt(x, z).GetComponent<Game::Characters::CharacterMovement>();
        return movement->CreateMove(At(x, z), direction);
    }

    // The board in the notation above (inner cells only), for comparing before and after a move.
    std::string Text() const
    {
        std::string text;
        for (int z = height - 2; z >= 1; --z) {
            if (!text.empty()) text += "/";
            for (int x = 1; x <= width - 2; ++x) {
                const Slot& s = At(x, z);
                if (x > 1) text += " ";
                text += !s.HasPlatform() ? '_' : s.HasGoal() ? 'G' : '.';
                if (Character* c = s.GetCharacter()) text += LetterOf(c->type);
                if (Egg* e = s.GetEgg()) {
                    text += 'o';
                    if (e->characterType != CharacterType::SNAIL) text += LetterOf(e->characterType);
                }
            }
        }
        return text;
    }

    Engine::Scene scene;
    Game::Assets::SharedAssets assets;
    Engine::SceneObject* charactersParent = nullptr;
    Engine::SceneObject* eggsParent = nullptr;
    Game::Slots::SlotGrid grid;
    int width = 0;
    int height = 0;

private:
    void Place(int x, int z, const std::string& token)
    {
        Slot& slot = At(x, z);
        char terrain = token.at(0);
        slot.platform = terrain != '_';
        slot.goal = terrain == 'G';
        if (token.size() < 2) return;
        char creature = token[1];
        if (creature == 'o') {
            auto* object = scene.Instantiate(assets.eggTemplate, eggsParent);
            auto* egg = object->GetComponent<Egg>();
            egg->characterType = token.size() > 2 ? Letters().at(token[2]) : CharacterType::SNAIL;
            egg->charactersParent = charactersParent;
            egg->a = &assets;
            object->GetTransform().SetPosition(slot.CopyPosition());
            slot.SetEgg(egg);
            return;
        }
        CharacterType type = Letters().at(creature);
        auto* object = scene.Instantiate(assets.GetCharacterTemplate(type), charactersParent);
        object->GetTransform().SetPosition(slot.CopyPosition());
        slot.SetCharacter(object->GetComponent<Character>());
    }

    void AddWall(const std::string& text)
    {
        int x = 0, z = 0;
        char d = 0;
        if (std::sscanf(text.c_str(), "%d,%d,%c", &x, &z, &d) != 3) throw std::invalid_argument("bad wall " + text);
        const Direction& direction = Direction::ForName(std::string(1, d));
        auto* object = scene.CreateObject("Wall " + text);
        auto* wall = object->AddComponent<Game::Slots::Wall>();
        wall->mainWallObject = object->CreateChild("Main");
        At(x, z).SetWall(direction, object);
        At(x + direction.x, z + direction.z).SetWall(direction.Inverse(), object);
    }
};

// "C 1,1>3,1 ROTATION WALK | E 4,1>5,1 NOOP PUSHED": kind (C character, E egg push, H hatch), origin, destination
// and leg types of every sequence in order.
inline std::string Describe(const Game::Moves::Core::Move& move)
{
    std::ostringstream text;
    bool first = true;
    for (const auto& sequence : move.GetSequences()) {
        if (!first) text << " | ";
        first = false;
        auto kind = sequence->KindName();
        text << (kind == "CharacterSequence" ? "C" : kind == "EggPushSequence" ? "E" : "H");
        const Slot& o = sequence->GetOriginSlot();
        const Slot& d = sequence->GetDestinationSlot();
        text << ' ' << o.x << ',' << o.z << '>' << d.x << ',' << d.z;
        for (const auto& leg : sequence->GetLegs().All()) text << ' ' << Game::Moves::Core::LegTypeName(leg->Type());
    }
    return text.str();
}

} // namespace TestBoards
