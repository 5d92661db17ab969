/*
 * Plays single move legs through the sound effects component and compares the names of the clips
 * that reach a recording audio output. The fixture installs that output globally, switches effects
 * on and builds the scene objects; its two helpers wrap a leg type in a stub animation, play it
 * and return what was recorded. The last test leaves the fixture aside and counts the clips of a
 * real swipe in a running level.
 */
#include "../levels/play/LevelHarness.h"

#include "engine/Preferences.h"
#include "game/audio/GameFx.h"
#include "game/ui/game/GameMenu.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/moves/animations/LegAnimation.h"
#include "game/moves/core/Leg.h"
#include "game/slots/Slot.h"

#include <gtest/gtest.h>

using Game::Characters::CharacterType;
using Game::Moves::Core::Leg;
using Game::Moves::Core::LegType;

namespace {

// A leg takes its type from its animation, so this stub reports whichever type a test asks for and
// leaves the slots untouched.
class TypedAnimation : public Game::Moves::Animations::LegAnimation {
public:
    explicit TypedAnimation(LegType type) : type_(type) {}
    void Apply(Game::Slots::Slot&, Game::Slots::Slot&, float, const Game::Assets::SharedAssets&) override {}
    LegType Type() const override { return type_; }

private:
    LegType type_;
};

using Clips = std::vector<std::string>;

} // namespace

// One sound set on an audio source, two cells (the start cell may hold a character or an egg) and a character.
class GameFxTest : public ::testing::Test {
public:
    Engine::Scene scene;
    // Collects the names of the clips played in oneShots, which the helpers clear before each leg
    // and return after it.
    Engine::NullAudioOutput audio;
    Game::Audio::GameFx* fx = nullptr;
    Game::Slots::Slot* from = nullptr;
    Game::Slots::Slot* to = nullptr;
    Game::Characters::Character* character = nullptr;
    Game::Characters::Egg* egg = nullptr;

    void SetUp() override
    {
        Engine::AudioOutput::Install(&audio);
        // The preferences are shared by the whole process, so the switch is set here and does not
        // depend on what an earlier test left behind.
        Engine::Preferences::Shared().SetInt(Quillon::Audio::Fx::PrefKey, 1);
        // The audio source goes onto the object before the effects component, and the clips are
        // named at once because the tests tell them apart by name alone.
        scene.Instantiate(Engine::Template{"Fx", [this](Engine::SceneObject& o) {
            o.AddComponent<Engine::AudioSource>();
            fx = o.AddComponent<Game::Audio::GameFx>();
            PlayTests::NameEveryClip(*fx);
        }});
        from = scene.CreateObject("From")->AddComponent<Game::Slots::Slot>();
        to = scene.CreateObject("To")->AddComponent<Game::Slots::Slot>();
        character = scene.CreateObject("Character")->AddComponent<Game::Characters::Character>();
        egg = scene.CreateObject("Egg")->AddComponent<Game::Characters::Egg>();
    }
    // The output is a member of the fixture, so the global pointer has to be cleared before the
    // fixture is destroyed.
    void TearDown() override { Engine::AudioOutput::Install(nullptr); }

    // Returns the clips of this one leg in the order they were played. The leg starts at the from
    // slot, so a test that cares about the occupant must fill that slot first.
    Clips CharacterLeg(CharacterType type, LegType legType)
    {
        audio.oneShots.clear();
        character->type = type;
        Leg leg(std::make_unique<TypedAnimation>(legType), *from, *to, 1.0f);
        fx->PlayCharacterLegAudio(*character, leg);
        return audio.oneShots;
    }
    // Same recording for legs without a character: hatch picks the hatching sounds, otherwise the
    // egg push sounds are used.
    Clips OtherLeg(bool hatch, LegType legType)
    {
        audio.oneShots.clear();
        Leg leg(std::make_unique<TypedAnimation>(legType), *from, *to, 1.0f);
        hatch ? fx->PlayHatchLegAudio(leg) : fx->PlayEggPushLegAudio(leg);
        return audio.oneShots;
    }
};

TEST_F(GameFxTest, CharacterLegsPlayTheirClips)
{
    struct Case {
        LegType leg;
        Clips clips;
    };
    // For these types the clip follows from the leg alone: even a snail gets "crawlCockroach" for
    // CRAWL. HATCH is silent here because hatching has its own method, and BOUNCE_TO_FALL plays
    // two clips whose order counts.
    const std::vector<Case> cases = {
        {LegType::STOP, {"stop"}},           {LegType::CRAWL_TO_STOP, {"stop"}},
        {LegType::TAKE_OFF, {"takeOff"}},    {LegType::LAND, {"land"}},
        {LegType::GROUND_TO_FALL, {"fall"}}, {LegType::FLY_TO_FALL, {"fall"}},
        {LegType::JUMP_TO_FALL, {"fall"}},   {LegType::JUMP, {"jump"}},
        {LegType::JUMP_TO_BOUNCE, {"jump"}}, {LegType::GOAL_REACHED, {"goalReached"}},
        {LegType::PUSHED, {"pushed"}},       {LegType::CRAWL, {"crawlCockroach"}},
        {LegType::ROTATION, {}},             {LegType::NOOP, {}},
        {LegType::HATCH, {}},                {LegType::BOUNCE_TO_FALL, {"bounce", "fall"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CharacterLeg(CharacterType::SNAIL, c.leg), c.clips) << LegTypeName(c.leg);
}

TEST_F(GameFxTest, WalkingAndFlyingClipsDependOnTheKind)
{
    // Kinds without a walking clip are listed with an empty result, so a clip added to one of them
    // by mistake shows up.
    const std::vector<std::pair<CharacterType, Clips>> walks = {
        {CharacterType::SNAIL, {"walkSnail"}},   {CharacterType::SPIDER, {"walkSpider"}},
        {CharacterType::LADYBUG, {"walkLadybug"}}, {CharacterType::CATERPILLAR, {"walkCaterpillar"}},
        {CharacterType::BEETLE, {"walkBeetle"}}, {CharacterType::COCKROACH, {"walkCockroach"}},
        {CharacterType::GRASSHOPPER, {}},        {CharacterType::BUTTERFLY, {}},
        {CharacterType::BUMBLEBEE, {}}};
    for (const auto& [type, clips] : walks) EXPECT_EQ(CharacterLeg(type, LegType::WALK), clips) << int(type);
    // The flight into a bounce sounds like a plain flight, and kinds without a flying clip stay
    // silent for both.
    for (LegType leg : {LegType::FLY, LegType::FLY_TO_BOUNCE}) {
        EXPECT_EQ(CharacterLeg(CharacterType::BUTTERFLY, leg), Clips{"flyButterfly"});
        EXPECT_EQ(CharacterLeg(CharacterType::BUMBLEBEE, leg), Clips{"flyBumblebee"});
        EXPECT_EQ(CharacterLeg(CharacterType::GRASSHOPPER, leg), Clips{});
        EXPECT_EQ(CharacterLeg(CharacterType::SNAIL, leg), Clips{});
    }
}

TEST_F(GameFxTest, BouncesSoundOnlyOffACharacterExceptTheBounceIntoAFall)
{
    for (LegType leg : {LegType::BOUNCE_TO_GROUND, LegType::BOUNCE_TO_BOUNCE}) {
        // What lies in the start slot decides: the creature bounces off that occupant, and an egg
        // makes no sound.
        from->SetEgg(egg);
        EXPECT_EQ(CharacterLeg(CharacterType::GRASSHOPPER, leg), Clips{}) << "egg";
        // The egg leaves before the character enters, and the character leaves at the end of the
        // round, so the slot holds one occupant at a time and the next leg type starts from an
        // empty slot.
        from->ClearEgg();
        from->SetCharacter(character);
        EXPECT_EQ(CharacterLeg(CharacterType::GRASSHOPPER, leg), Clips{"bounce"});
        from->ClearCharacter();
    }
    // With the same egg that silenced the other bounces, the bounce into a fall still plays both
    // clips.
    from->SetEgg(egg);
    EXPECT_EQ(CharacterLeg(CharacterType::GRASSHOPPER, LegType::BOUNCE_TO_FALL), (Clips{"bounce", "fall"}));
}

TEST_F(GameFxTest, EggPushAndHatchLegs)
{
    // The first argument selects the method: false for a pushed egg, true for a hatching one.
    EXPECT_EQ(OtherLeg(false, LegType::PUSHED), Clips{"pushed"});
    EXPECT_EQ(OtherLeg(false, LegType::GROUND_TO_FALL), Clips{"fall"});
    EXPECT_EQ(OtherLeg(false, LegType::NOOP), Clips{});
    EXPECT_EQ(OtherLeg(true, LegType::HATCH), Clips{"hatch"});
    EXPECT_EQ(OtherLeg(true, LegType::GOAL_REACHED), Clips{"goalReached"});
    EXPECT_EQ(OtherLeg(true, LegType::NOOP), Clips{});
}

TEST_F(GameFxTest, SwitchedOffEffectsAreSilent)
{
    // SetUp turned the effects on, so the first toggle silences them and the second restores that
    // state.
    fx->ToggleEnabled();
    EXPECT_EQ(CharacterLeg(CharacterType::SNAIL, LegType::WALK), Clips{});
    fx->ToggleEnabled();
}

// In play, a walk of two cells sounds twice, and the legs of lingering moves are not consumed.
TEST(GameFxInPlay, EveryStartedLegSoundsOnceInTheFrameItStarts)
{
    PlayTests::LevelHarness h;
    // The last string is the row z = 1, so the ladybug stands at 1,1, where the swipe below
    // begins.
    h.world.WriteLevel(PlayTests::LevelId(1, 1), PlayTests::LevelJson({". . . G", ".L . . ."}, "1,1,E"));
    h.Start();
    h.level->screens.gameMenu->SetMovesLeft(3);
    h.Swipe(1, 1, Quillon::Data::Spatial::Direction::EAST);
    h.UntilControl();
    // Counted once the walk is over: a clip repeated on each frame of a leg would push the count
    // above 2, and one played per move would leave it at 1.
    EXPECT_EQ(h.Count("walkLadybug"), 2);
}
