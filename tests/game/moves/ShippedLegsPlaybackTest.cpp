// Moves played to their end with the shipped leg curves leave every creature standing on its destination cell.
#include "TestBoard.h"

#include "engine/Resources.h"
#include "game/characters/CreatureSettings.h"
#include "game/moves/configuration/LegConfigurationReader.h"

#include <gtest/gtest.h>

namespace {

using namespace TestBoards;

// A board in the notation of TestBoard.h, its walls, and the cell and direction of the swipe.
struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> walls;
    int x, z;
    const char* swipe;
};

class ShippedPlayback : public ::testing::TestWithParam<Case> {};

TEST_P(ShippedPlayback, EndsOnTheDestinationCells)
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    auto settings = Game::Characters::CreatureSettings::Load();
    // A copy of its own, so that the creature settings can be applied to it before the board
    // shares it as constant data.
    auto lc = std::make_shared<Game::Assets::LegConfiguration>(*Game::Moves::Configuration::LegConfigurationReader::Load());
    settings.ApplyTo(*lc);
    Board board(GetParam().rows, GetParam().walls, lc, settings);
    auto move = board.Swipe(GetParam().x, GetParam().z, Direction::ForName(GetParam().swipe));
    int frames = 0;
    // Frames of a sixtieth of a second do not fall exactly on the ends of the legs, so the exact
    // final poses depend on each leg getting its last progress value.
    while (!move->Apply(1.0f / 60.0f) && frames < 10000) {
        for (const auto& sequence : move->GetSequences()) sequence->ClearStartedLegs();
        ++frames;
    }
    // The creatures are looked up through their destination cells below, so the cells must have
    // their new occupants first.
    move->EnsureLevelStateUpdated();
    for (const auto& sequence : move->GetSequences()) {
        const Slot& destination = sequence->GetDestinationSlot();
        // A pushed egg has no character on its cell; a hatched one is found as the character that
        // replaced it.
        Game::Characters::Creature* creature = destination.HasCharacter() ? static_cast<Game::Characters::Creature*>(destination.GetCharacter())
                                                                          : destination.GetEgg();
        ASSERT_NE(creature, nullptr);
        glm::vec3 p = creature->GetTransform().Position();
        EXPECT_NEAR(p.x, static_cast<float>(destination.x), 1e-4f) << sequence->KindName();
        // Cells lie at height 0, so a jump or flight whose height curve does not come back down
        // fails here.
        EXPECT_NEAR(p.y, 0.0f, 1e-4f) << sequence->KindName();
        EXPECT_NEAR(p.z, static_cast<float>(destination.z), 1e-4f) << sequence->KindName();
        // Catches a crawler that stays flattened and a hatched character that is not fully grown.
        EXPECT_NEAR(creature->GetTransform().LocalScale().y, 1.0f, 1e-4f) << sequence->KindName();
    }
}

// One board for each kind of movement. The walls stop the spider after cell (3, 1) and stand
// directly before the cockroach, and ".oL" is an egg holding a ladybug.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedPlayback,
    ::testing::Values(Case{"Walk", {".P . . ."}, {"3,1,E"}, 1, 1, "E"},
                      Case{"StopAndRetreat", {".P .C ."}, {}, 1, 1, "E"},
                      Case{"JumpAndBounce", {".H .S . ."}, {}, 1, 1, "E"},
                      Case{"FlyBounceHatch", {".U . .oL ."}, {}, 1, 1, "E"},
                      Case{"Crawl", {".R . .S"}, {"1,1,E"}, 1, 1, "E"},
                      Case{"CrawlToStop", {".R .S"}, {"1,1,E"}, 1, 1, "E"},
                      Case{"Push", {".E .S .o ."}, {}, 1, 1, "E"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
