// The creature data: which movement each kind carries, the override file, and the templates built from it.
#include "../moves/TestBoard.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "game/characters/CrawlMovement.h"
#include "game/characters/CreatureSettings.h"
#include "game/characters/FlyingMovement.h"
#include "game/characters/GroundMovement.h"
#include "game/characters/JumpingMovement.h"
#include "game/characters/PushMovement.h"
#include "game/characters/ShadowClamp.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace Game::Characters;

// The resource root has to be set before Load, which reads the settings from below it.
CreatureSettings Shipped()
{
    Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
    return CreatureSettings::Load();
}

TEST(CreatureSettings, ShippedKindsCarryTheirMovements)
{
    CreatureSettings s = Shipped();
    struct Expected {
        CharacterType type;
        // The loop below skips the distance check for such a kind, so a 0 here asserts nothing
        // about the stored value.
        MovementKind kind;
        int distance; // 0: not used by the kind
    };
    for (const Expected& e : {Expected{CharacterType::SNAIL, MovementKind::GROUND, 1},
                              Expected{CharacterType::SPIDER, MovementKind::GROUND, 32},
                              Expected{CharacterType::LADYBUG, MovementKind::GROUND, 2},
                              Expected{CharacterType::CATERPILLAR, MovementKind::GROUND, 1},
                              Expected{CharacterType::COCKROACH, MovementKind::CRAWL, 32},
                              Expected{CharacterType::BEETLE, MovementKind::PUSH, 0},
                              Expected{CharacterType::GRASSHOPPER, MovementKind::JUMPING, 0},
                              Expected{CharacterType::BUTTERFLY, MovementKind::FLYING, 2},
                              Expected{CharacterType::BUMBLEBEE, MovementKind::FLYING, 3}}) {
        EXPECT_EQ(s.For(e.type).movement, e.kind) << CharacterTypeName(e.type);
        if (e.distance) {
            EXPECT_EQ(s.For(e.type).travelDistance, e.distance) << CharacterTypeName(e.type);
        }
    }
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(s.retreatTravelDistance.has_value());
    EXPECT_EQ(*s.retreatTravelDistance, 1);
}

TEST(CreatureSettings, OverridesReplaceKindsAndKeepTheRest)
{
    // Kept beside the result because WithOverrides returns new settings; the spider's duration is
    // later compared with this unchanged base.
    CreatureSettings base = Shipped();
    auto json = Engine::Json::parse(R"({"retreatTravelDistance": 3,
        "SNAIL": {"movement": "FlyingMovement", "travelDistance": 4},
        "SPIDER": {"movement": "GroundMovement", "travelDistance": 2}})");
    // The two kinds cover both paths. The snail changes from ground to flying, so its durations
    // start from the defaults of MovementSettings; the spider stays on the ground, so only its
    // distance moves, from 32 to 2, and its durations remain those of the base.
    CreatureSettings s = base.WithOverrides(json, "mine.json");
    EXPECT_EQ(s.For(CharacterType::SNAIL).movement, MovementKind::FLYING);
    EXPECT_EQ(s.For(CharacterType::SNAIL).travelDistance, 4);
    EXPECT_FLOAT_EQ(s.For(CharacterType::SNAIL).flyDuration, MovementSettings{}.flyDuration) << "a new movement's defaults";
    EXPECT_EQ(s.For(CharacterType::SPIDER).travelDistance, 2);
    EXPECT_FLOAT_EQ(s.For(CharacterType::SPIDER).walkDuration, base.For(CharacterType::SPIDER).walkDuration)
        << "same movement keeps its durations";
    // The beetle is not named in the override and keeps its movement.
    EXPECT_EQ(s.For(CharacterType::BEETLE).movement, MovementKind::PUSH);
    EXPECT_EQ(*s.retreatTravelDistance, 3);
    Game::Assets::LegConfiguration lc;
    // The retreat distance belongs to no single kind; it takes effect once it is copied into the
    // leg configuration.
    s.ApplyTo(lc);
    EXPECT_EQ(lc.retreatTravelDistance, 3);
}

// One faulty override and a fragment of the message it must produce. The fragment is searched for
// within the message, so it can stop short of the full wording.
struct BadCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* json;
    const char* expectedText;
};

class CreatureSettingsErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CreatureSettingsErrors, AreNamed)
{
    try {
        // The text parser and the override reader both get the file name, so either of them can
        // name the file in its error.
        Shipped().WithOverrides(Engine::JsonText::Parse(GetParam().json, "c.json"), "c.json");
        FAIL() << "expected a DataError";
    } catch (const Engine::DataError& e) {
        // Other exception types are not caught here and fail the test, because callers are
        // promised a DataError.
        EXPECT_NE(std::string(e.what()).find(GetParam().expectedText), std::string::npos) << e.what();
    }
}

// Each row breaks one rule: the shape of the whole, the exact spelling and case of a kind, a
// required and known movement, a whole distance of at least 1, fields that belong to the chosen
// movement, and durations above 0 and up to 60 seconds. 1e308 is a finite number in JSON, so it
// takes the upper limit to stop it.
const BadCase BAD[] = {
    {"NotAnObject", "[1]", "c.json: the creature settings must be an object"},
    {"UnknownKind", R"({"WASP": {"movement": "GroundMovement"}})", "\"WASP\" is neither a creature kind"},
    {"LowerCaseKind", R"({"snail": {"movement": "GroundMovement"}})", "\"snail\" is neither"},
    {"MissingMovement", R"({"SNAIL": {"travelDistance": 2}})", "SNAIL.movement is missing"},
    {"UnknownMovement", R"({"SNAIL": {"movement": "Teleport"}})", "SNAIL.movement must be one of"},
    {"ZeroDistance", R"({"SNAIL": {"movement": "GroundMovement", "travelDistance": 0}})",
     "SNAIL.travelDistance must be a whole number from 1"},
    {"FractionalDistance", R"({"SNAIL": {"movement": "GroundMovement", "travelDistance": 1.5}})",
     "SNAIL.travelDistance must be"},
    {"DistanceForAJumper", R"({"GRASSHOPPER": {"movement": "JumpingMovement", "travelDistance": 2}})",
     "GRASSHOPPER.travelDistance is not a field of JumpingMovement"},
    {"NegativeDuration", R"({"BEETLE": {"movement": "PushMovement", "pushedDelay": -1}})",
     "BEETLE.pushedDelay must be a number of seconds greater than 0 and at most 60"},
    // A take-off that would never end: the move would never give control back.
    {"EndlessDuration", R"({"BUTTERFLY": {"movement": "FlyingMovement", "takeOffDuration": 1e308}})",
     "BUTTERFLY.takeOffDuration must be a number of seconds greater than 0 and at most 60"},
    {"BadRetreat", R"({"retreatTravelDistance": "far"})", "retreatTravelDistance must be"},
};

// Names each case after its row, so a failure report shows "MissingMovement" where it would
// otherwise show an index.
INSTANTIATE_TEST_SUITE_P(Data, CreatureSettingsErrors, ::testing::ValuesIn(BAD),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CreatureSettings, TheGameSettingsNeedEveryKind)
{
    // Full settings are stricter than overrides: the snail entry alone would pass as an override,
    // but FromJson has no base to take the other kinds from.
    EXPECT_THROW(CreatureSettings::FromJson(Engine::Json::parse(R"({"SNAIL": {"movement": "GroundMovement"}})"),
                                            "c.json"),
                 Engine::DataError);
}

TEST(CreatureTemplates, CarryCharacterMovementWithItsFieldsAndAnimator)
{
    CreatureSettings s = Shipped();
    // Both kinds keep the movement they ship with, so the numbers given here are what sets their
    // components apart from the shipped ones.
    s = s.WithOverrides(Engine::Json::parse(R"({"COCKROACH": {"movement": "CrawlMovement", "travelDistance": 5,
        "crawlDuration": 0.7}, "BUMBLEBEE": {"movement": "FlyingMovement", "travelDistance": 3, "landDuration": 0.2}})"),
                        "o.json");
    // The components keep a pointer to these assets, as the check on the crawl component shows, so
    // the assets are declared before the scene and outlive it.
    Game::Assets::SharedAssets assets;
    int visuals = 0;
    // The callback adds the visual part to an object under construction. It captures the counter
    // by reference, so the counter has to live as long as the templates are used.
    auto templates = BuildCharacterTemplates(s, &assets, [&](Engine::SceneObject& root, CharacterType) {
        root.CreateChild("Body");
        ++visuals;
    });
    Engine::Scene scene;
    // The templates are indexed by the numeric value of the character type, so their order must
    // follow the enum.
    auto* roach = scene.Instantiate(templates[static_cast<std::size_t>(CharacterType::COCKROACH)]);
    EXPECT_EQ(roach->Name(), "Cockroach");
    EXPECT_EQ(roach->GetComponent<Character>()->type, CharacterType::COCKROACH);
    auto* crawl = roach->GetComponent<CrawlMovement>();
    ASSERT_NE(crawl, nullptr);
    EXPECT_EQ(crawl->travelDistance, 5);
    EXPECT_FLOAT_EQ(crawl->crawlDuration, 0.7f);
    // Compares addresses: the component must refer to the assets handed to the builder and not to
    // a copy.
    EXPECT_EQ(crawl->a, &assets);
    EXPECT_NE(roach->GetComponent<Engine::Animator>(), nullptr);
    EXPECT_NE(roach->FindChild("Body"), nullptr);
    auto* bee = scene.Instantiate(templates[static_cast<std::size_t>(CharacterType::BUMBLEBEE)]);
    ASSERT_NE(bee->GetComponent<FlyingMovement>(), nullptr);
    EXPECT_EQ(bee->GetComponent<FlyingMovement>()->travelDistance, 3);
    EXPECT_FLOAT_EQ(bee->GetComponent<FlyingMovement>()->landDuration, 0.2f);
    EXPECT_NE(scene.Instantiate(templates[static_cast<std::size_t>(CharacterType::BEETLE)])->GetComponent<PushMovement>(),
              nullptr);
    EXPECT_NE(scene.Instantiate(templates[static_cast<std::size_t>(CharacterType::GRASSHOPPER)])
                  ->GetComponent<JumpingMovement>(),
              nullptr);
    // One call for each of the four creatures instantiated above, which shows that the visuals are
    // made with each object and not when the templates are built.
    EXPECT_EQ(visuals, 4);

    // An egg has its own template, which needs neither settings nor assets.
    auto* egg = scene.Instantiate(BuildEggTemplate());
    EXPECT_NE(egg->GetComponent<Egg>(), nullptr);
}

TEST(CreatureTemplates, EachComponentFieldGetsTheSettingOfItsOwnName)
{
    // Every field a different value, so a field handed another's value shows.
    MovementSettings s;
    s.travelDistance = 7;
    float next = 1.0f;
    // The fields receive 1, 2, 3 and so on in the order of this list, so walkDuration is 1,
    // takeOffDuration 6, crawlDuration 13 and pushedDuration 16. The expected vectors below rely
    // on that order: a field inserted in the middle shifts the numbers after it.
    for (float* f : {&s.walkDuration, &s.stopDuration, &s.jumpDuration, &s.jumpToBounceDuration, &s.jumpToFallDuration,
                     &s.takeOffDuration, &s.flyDuration, &s.landDuration, &s.flyToBounceDuration,
                     &s.bounceToBounceDuration, &s.bounceToGroundDuration, &s.bounceToFallDuration, &s.crawlDuration,
                     &s.crawlToStopDuration, &s.pushedDelay, &s.pushedDuration})
        *f = next++;
    Engine::Scene scene;
    // Builds an object with just the movement asked for. It changes the shared settings' kind and
    // nothing else, so all the movements are filled from the same numbers. The scene owns the
    // object, so the returned reference is good while the scene lives.
    auto make = [&](MovementKind kind) -> Engine::SceneObject& {
        s.movement = kind;
        Engine::SceneObject& object = *scene.CreateObject("c");
        AddMovement(object, s, nullptr);
        return object;
    };
    auto* walker = make(MovementKind::GROUND).GetComponent<GroundMovement>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->travelDistance, 7);
    EXPECT_EQ(std::make_pair(walker->walkDuration, walker->stopDuration), std::make_pair(1.0f, 2.0f));
    auto* jumper = make(MovementKind::JUMPING).GetComponent<JumpingMovement>();
    ASSERT_NE(jumper, nullptr);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ((std::vector<float>{jumper->jumpDuration, jumper->jumpToBounceDuration, jumper->jumpToFallDuration,
                                  jumper->bounceToBounceDuration, jumper->bounceToGroundDuration,
                                  jumper->bounceToFallDuration}),
              (std::vector<float>{3, 4, 5, 10, 11, 12}));
    auto* flyer = make(MovementKind::FLYING).GetComponent<FlyingMovement>();
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(flyer->travelDistance, 7);
    // The bounce durations 10, 11 and 12 are the same ones the jumper received: both movements
    // read the same settings fields.
    EXPECT_EQ((std::vector<float>{flyer->takeOffDuration, flyer->flyDuration, flyer->landDuration,
                                  flyer->flyToBounceDuration, flyer->bounceToBounceDuration,
                                  flyer->bounceToGroundDuration, flyer->bounceToFallDuration}),
              (std::vector<float>{6, 7, 8, 9, 10, 11, 12}));
    auto* crawler = make(MovementKind::CRAWL).GetComponent<CrawlMovement>();
    ASSERT_NE(crawler, nullptr);
    EXPECT_EQ(crawler->travelDistance, 7);
    // Walking and stopping share the ground movement's values 1 and 2; the crawl's own fields
    // follow at 13 and 14.
    EXPECT_EQ((std::vector<float>{crawler->walkDuration, crawler->stopDuration, crawler->crawlDuration,
                                  crawler->crawlToStopDuration}),
              (std::vector<float>{1, 2, 13, 14}));
    auto* pusher = make(MovementKind::PUSH).GetComponent<PushMovement>();
    ASSERT_NE(pusher, nullptr);
    EXPECT_EQ((std::vector<float>{pusher->walkDuration, pusher->stopDuration, pusher->pushedDelay,
                                  pusher->pushedDuration}),
              (std::vector<float>{1, 2, 15, 16}));
}

TEST(CreatureTemplates, AChangedSettingChangesTheGame)
{
    // The snail made a flyer by data alone flies over the creature in front of it.
    auto settings = TestBoards::SimpleCreatureSettings().WithOverrides(
        Engine::Json::parse(R"({"SNAIL": {"movement": "FlyingMovement", "travelDistance": 2}})"), "o.json");
    TestBoards::Board board({".S .P ."}, {}, TestBoards::SimpleLegConfiguration(), settings);
    // Two cells of distance carry the snail from 1,1 over the creature at 2,1 to 3,1, with one FLY
    // leg for each cell.
    EXPECT_EQ(TestBoards::Describe(*board.Swipe(1, 1, Quillon::Data::Spatial::Direction::EAST)),
              "C 1,1>3,1 ROTATION TAKE_OFF FLY FLY LAND");
}

TEST(CharacterTest, RandomFacingTurnsTheObjectAndCanBeFixed)
{
    TestBoards::Board board({".S"});
    Character& snail = board.CharacterAt(1, 1);
    using Quillon::Data::Spatial::Direction;
    // The override is static and applies to each character, so it is cleared right after the one
    // call that needs it; left set, it would fix the facing in later tests as well.
    Character::SetFacingOverride(&Direction::WEST);
    snail.RandomizeDirection();
    Character::SetFacingOverride(nullptr);
    // Directions are compared by address, since each one is a single shared object.
    EXPECT_EQ(&snail.GetDirection(), &Direction::WEST);
    // East is towards greater x, so a creature facing west looks along -1.
    EXPECT_NEAR(snail.GetTransform().Forward().x, -1.0f, 1e-5f);
    // The idle animation can begin part of the way through, here at 0.4 of its length.
    snail.PlayIdleFrom(0.4f);
    EXPECT_EQ(snail.GetAnimator()->CurrentState(), "idle");
    EXPECT_FLOAT_EQ(snail.GetAnimator()->NormalizedTime(), 0.4f);
}

TEST(ShadowClampTest, StaysOnTheBoardUntilTheCreatureSinks)
{
    Engine::Scene scene;
    auto* creature = scene.CreateObject("c");
    auto* shadow = creature->CreateChild("shadow");
    auto* clamp = shadow->AddComponent<ShadowClamp>();
    // The shadow is a child and would rise to 0.8 with the creature. The clamp holds its height at
    // 0 while x still follows the parent.
    creature->GetTransform().SetPosition({2.0f, 0.8f, 3.0f});
    clamp->Clamp();
    EXPECT_NEAR(shadow->GetTransform().Position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(shadow->GetTransform().Position().x, 2.0f, 1e-5f);
    creature->GetTransform().SetPosition({2.0f, -1.5f, 3.0f});
    // This time the clamp runs through the scene's update and not by a direct call. Below the
    // board the shadow goes down with the creature: the lower of the creature's height and 0 fits
    // both cases, 0 for 0.8 and -1.5 for -1.5.
    scene.Update(0.1f);
    EXPECT_NEAR(shadow->GetTransform().Position().y, -1.5f, 1e-5f);
}

} // namespace
