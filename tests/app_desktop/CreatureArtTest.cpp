/*
 * Checks the look and motion of the creatures, eggs, effects and pointing hand that the shared art
 * assets provide. The tests instantiate templates from one set of assets, set what an object needs
 * before its first update, step the scene in fixed frames and then measure transforms, vertex
 * colours or particles. Creature colours are compared twice: with each other as plain RGB, and
 * with the theme tiles in a space closer to how the eye judges difference.
 */
#include "app/art/CreaturePoser.h"
#include "app/art/Creatures.h"
#include "app/art/GameArt.h"
#include "engine/Animator.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/data/Direction.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/characters/ShadowClamp.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>

using namespace App::Art;
using Game::Characters::CharacterType;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The assets are built once and shared by the whole suite, while each test gets a fresh fixture
// and so its own scene. Tests should change only the instances they spawn, since a changed
// template would carry over into later tests.
class Creatures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        assets = new Game::Assets::SharedAssets();
        ConfigureSharedAssets(*assets);
    }
    // Runs after the last fixture is gone, so no fixture scene outlives the assets its objects
    // came from.
    static void TearDownTestSuite()
    {
        delete assets;
        assets = nullptr;
    }
    Engine::SceneObject& Spawn(CharacterType type)
    {
        return *scene.Instantiate(assets->GetCharacterTemplate(type));
    }
    using Pose_ = std::vector<std::pair<glm::quat, glm::vec3>>;
    // Records each part's local rotation and position in the poser's order. Scale is left out, so
    // the bounce test reads the squash from the poser's own transform instead.
    static Pose_ Pose(const CreaturePoser& poser)
    {
        Pose_ pose;
        for (const auto& part : poser.parts)
            pose.emplace_back(part.object->GetTransform().LocalRotation(), part.object->GetTransform().LocalPosition());
        return pose;
    }
    // Both poses must come from the same poser, since parts are matched by index over the length
    // of a. The absolute value is needed because q and -q are the same rotation. Two parts turned
    // 90 degrees apart give a dot of about 0.707 and add about 0.293, plus the distance between
    // their positions.
    static float Difference(const Pose_& a, const Pose_& b)
    {
        float d = 0.0f;
        for (std::size_t i = 0; i < a.size(); ++i)
            d += 1.0f - std::abs(glm::dot(a[i].first, b[i].first)) + glm::distance(a[i].second, b[i].second);
        return d;
    }
    // The colour a kind shows overall: the mean vertex colour of its drawn parts.
    static glm::vec3 MeanColor(const Engine::SceneObject& root)
    {
        // The mean is taken over vertices, not area: a part with 300 vertices weighs three times
        // as much as one with 100.
        glm::vec3 sum(0.0f);
        float n = 0.0f;
        for (auto* r : root.GetComponentsInChildren<Engine::MeshRenderer>()) {
            // Blended surfaces are skipped so that they do not tint the creature's own colour.
            if (r->material->blend != Engine::BlendMode::OPAQUE) continue;
            for (const auto& v : r->mesh->vertices) {
                sum += glm::vec3(v.color) * glm::vec3(r->material->color);
                n += 1.0f;
            }
        }
        // With no opaque vertex the sum is still zero, so black is returned instead of dividing by
        // zero.
        return n > 0.0f ? sum / n : sum;
    }

    static Game::Assets::SharedAssets* assets;
    Engine::Scene scene;
};
Game::Assets::SharedAssets* Creatures::assets = nullptr;

TEST_F(Creatures, EveryKindHasItsOwnPartsShadowAndColour)
{
    std::map<int, glm::vec3> colors;
    for (int t = 0; t < Game::Characters::CHARACTER_TYPE_COUNT; ++t) {
        Engine::SceneObject& root = Spawn(CharacterType(t));
        auto* poser = root.GetComponentInChildren<CreaturePoser>();
        ASSERT_NE(poser, nullptr) << t;
        EXPECT_GE(poser->parts.size(), 3u) << t;
        auto* shadow = root.GetComponentInChildren<Game::Characters::ShadowClamp>();
        ASSERT_NE(shadow, nullptr) << t;
        EXPECT_NE(shadow->GetComponent<Engine::MeshRenderer>(), nullptr);
        colors[t] = MeanColor(root);
    }
    // Taking only a < b compares each pair once and no kind with itself. The distance is in RGB
    // components: (0.50, 0.5, 0.5) and (0.53, 0.5, 0.5) lie 0.03 apart and would fail.
    for (const auto& [a, ca] : colors)
        for (const auto& [b, cb] : colors)
            if (a < b) {
                EXPECT_GT(glm::distance(ca, cb), 0.04f) << "kinds " << a << " and " << b << " look alike";
            }
}

TEST_F(Creatures, IdleMovingAndBounceDrivePose)
{
    for (int t = 0; t < Game::Characters::CHARACTER_TYPE_COUNT; ++t) {
        // Each kind gets its own scene, so the updates drive that creature alone and it is gone
        // before the next one.
        Engine::Scene local;
        Engine::SceneObject& root = *local.Instantiate(assets->GetCharacterTemplate(CharacterType(t)));
        auto* animator = root.GetComponent<Engine::Animator>();
        auto* poser = root.GetComponentInChildren<CreaturePoser>();
        ASSERT_NE(animator, nullptr);
        // One update comes before the first pose is taken, so two frames of the running animation
        // are compared rather than the untouched template with a posed creature.
        local.Update(FRAME);
        const auto first = Pose(*poser);
        for (int i = 0; i < 20; ++i) local.Update(FRAME);
        EXPECT_GT(Difference(first, Pose(*poser)), 1e-6f) << "kind " << t << " has no idle motion";

        animator->SetBool("moving", true);
        // Ten frames, a sixth of a second, must complete the blend. Only then is a pose taken, so
        // the change measured next comes from the moving cycle and not from the blend into it.
        for (int i = 0; i < 10; ++i) local.Update(FRAME);
        EXPECT_FLOAT_EQ(poser->MovingBlend(), 1.0f);
        const auto moving = Pose(*poser);
        local.Update(FRAME * 3);
        EXPECT_GT(Difference(moving, Pose(*poser)), 1e-6f) << "kind " << t << " has no moving cycle";
        animator->SetBool("moving", false);
        for (int i = 0; i < 10; ++i) local.Update(FRAME);
        EXPECT_FLOAT_EQ(poser->MovingBlend(), 0.0f);

        // The resting scale is read rather than assumed to be 1, and the squash is judged against
        // it: at rest 0.8, the height must be below 0.76 six frames after the trigger.
        const float rest = poser->GetTransform().LocalScale().y;
        animator->SetTrigger("bouncedOn");
        for (int i = 0; i < 6; ++i) local.Update(FRAME);
        EXPECT_FALSE(animator->IsTriggerPending("bouncedOn"));
        EXPECT_LT(poser->GetTransform().LocalScale().y, rest * 0.95f) << "kind " << t << " does not squash";
        // A further second must bring the scale back to rest; a squash that left a remainder would
        // show here.
        for (int i = 0; i < 60; ++i) local.Update(FRAME);
        EXPECT_FLOAT_EQ(poser->GetTransform().LocalScale().y, rest);
    }
}

TEST_F(Creatures, EggSpotsTakeTheColourOfWhatHatches)
{
    for (CharacterType type : {CharacterType::BUTTERFLY, CharacterType::LADYBUG}) {
        Engine::SceneObject* object = scene.Instantiate(assets->eggTemplate);
        // The kind is set between spawning and the first update, and the spots are read only after
        // that update.
        object->GetComponent<Game::Characters::Egg>()->characterType = type;
        scene.Update(FRAME);
        auto* spots = object->Find("Visual/Spots")->GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(spots->material->color, CreatureColor(type));
    }
    // If both kinds had the same colour, the checks above could not tell whether the spots follow
    // the egg's kind.
    EXPECT_NE(CreatureColor(CharacterType::BUTTERFLY), CreatureColor(CharacterType::LADYBUG));
}

TEST_F(Creatures, EffectsPlayOnceAndRemoveThemselves)
{
    for (const Engine::Template* effect : {&assets->bounceParticles, &assets->goalReachedParticles,
                                           &assets->hatchingEggTemplate, &assets->undoParticles,
                                           &assets->levelCompletedParticles}) {
        // The reference turns false once the object is destroyed, which the loop and the last
        // check rely on; a raw pointer would be left dangling.
        Engine::Ref<Engine::SceneObject> object(scene.Instantiate(*effect));
        scene.Update(FRAME);
        // Particles are counted after a single frame, so an effect that started late would fail.
        // It then has up to 300 frames, five seconds, to remove itself.
        std::size_t particles = 0;
        for (auto* system : object->GetComponentsInChildren<Engine::ParticleSystem>()) particles += system->ParticleCount();
        EXPECT_GT(particles, 0u) << effect->name;
        for (int i = 0; i < 60 * 5 && object; ++i) scene.Update(FRAME);
        EXPECT_FALSE(object) << effect->name << " stays in the scene";
    }
}

// The completion effect is spawned at the camera, as the level driver does it: every piece of its first burst
// must be born well ahead of the lens, where it shows as small confetti and not as a disc over the window.
TEST_F(Creatures, TheCompletionConfettiIsBornAheadOfTheCamera)
{
    Engine::SceneObject* eye = scene.CreateObject("Camera");
    eye->GetTransform().SetPosition({1, 9, -7});
    eye->GetTransform().SetEulerAngles({50, 0, 0});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->MakeMain();
    Engine::SceneObject* effect = scene.Instantiate(assets->levelCompletedParticles);
    // The effect is moved to the camera before the first update, so its first particles are born
    // from that place.
    effect->GetTransform().SetPosition(eye->GetTransform().Position());
    scene.Update(FRAME);
    std::size_t particles = 0;
    for (auto* system : effect->GetComponentsInChildren<Engine::ParticleSystem>()) {
        EXPECT_EQ(system->look, Engine::ParticleLook::CONFETTI);
        for (const auto& p : system->Particles()) {
            ++particles;
            const glm::vec3 seen = p.position - eye->GetTransform().Position();
            // The dot product with the forward direction is the depth along the view, whatever the
            // sideways offset: a piece 5 ahead and 3 to the side has depth 5.
            EXPECT_GT(glm::dot(seen, eye->GetTransform().Forward()), 4.0f) << "a piece close to the lens";
            // Small on the screen: well under a tenth of the view's height at that distance.
            EXPECT_LT(p.size / glm::length(seen), 0.05f);
        }
    }
    // With no particles the loop above would check nothing and pass.
    EXPECT_GT(particles, 0u);
    camera->GetSceneObject().SetActive(false);
}

// CIE L*a*b* of a colour given in sRGB components 0..1 (D65 white).
glm::vec3 Lab(const glm::vec3& srgb)
{
    // Undoes the sRGB transfer curve, since the matrix below needs linear light: 0.5 becomes about
    // 0.214.
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const glm::vec3 l(linear(srgb.x), linear(srgb.y), linear(srgb.z));
    const glm::vec3 xyz(0.4124f * l.x + 0.3576f * l.y + 0.1805f * l.z, 0.2126f * l.x + 0.7152f * l.y + 0.0722f * l.z,
                        0.0193f * l.x + 0.1192f * l.y + 0.9505f * l.z);
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    // Dividing by the white point makes white come out as 1 on all three axes, so (1, 1, 1) maps
    // to L 100 with a and b at 0.
    const float fx = f(xyz.x / 0.9505f), fy = f(xyz.y), fz = f(xyz.z / 1.089f);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

// Every kind stands out from the tiles of every theme: its overall colour lies well apart from the colour of the
// theme's tiles (a dark creature on dark tiles, a teal one on teal tiles, would be hard to see).
TEST_F(Creatures, EveryKindStandsOutFromTheTilesOfEveryTheme)
{
    const Engine::Json themes = Engine::Json::parse(Engine::Resources::LoadTextOrFail("config/themes.json"));
    auto color = [](const Engine::Json& c) { return glm::vec3(c[0].get<float>(), c[1].get<float>(), c[2].get<float>()); };
    // Faults are gathered into one string, so a single run lists every kind and theme that clash.
    std::string faults;
    for (int t = 0; t < Game::Characters::CHARACTER_TYPE_COUNT; ++t) {
        // The product of vertex and material colour is not bounded to 0..1, the range Lab expects,
        // hence the clamp.
        const glm::vec3 creature = Lab(glm::clamp(MeanColor(Spawn(CharacterType(t))), 0.0f, 1.0f));
        for (const auto& theme : themes.at("themes")) {
            // A tile's top mixes its two shades, leaning to the light one.
            const glm::vec3 tile = glm::mix(color(theme.at("grassDark")), color(theme.at("grass")), 0.6f);
            // Plain distance in L*a*b*: two greys with lightness 50 and 65 are 15 apart, which is
            // under the limit of 20 and counts as a fault.
            const float apart = glm::distance(creature, Lab(tile));
            if (apart < 20.0f)
                faults += "  kind " + std::to_string(t) + " on " + theme.at("name").get<std::string>() + ": " +
                          std::to_string(apart) + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << "creatures that melt into their tiles (colour distance):\n" << faults;
}

// The hint and tutorial hand, for a move in each direction under a camera such as the game's: its finger points
// the way the move goes on the screen, its face is turned to the viewer, and all of it stays above the board.
TEST_F(Creatures, TheHandPointsAlongEveryMoveWholeAndFacingTheViewer)
{
    using Quillon::Data::Spatial::Direction;
    const glm::vec2 screen(600, 1000);
    Engine::SceneObject* eye = scene.CreateObject("Camera");
    eye->GetTransform().SetEulerAngles({52, 45, 0});
    // The camera is backed off 12 units along its own view direction from (2, 0, 2), which puts
    // that point in the middle of the view. The rotation has to be set first, because Forward
    // depends on it.
    eye->GetTransform().SetPosition(glm::vec3(2, 0, 2) - eye->GetTransform().Forward() * 12.0f);
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->MakeMain();
    for (const Direction* direction : Direction::ALL) {
        Engine::SceneObject* pointer = scene.Instantiate(assets->hintPointerTemplate);
        pointer->GetTransform().SetPosition({2, 0.5f, 2});
        pointer->GetTransform().SetRotation(direction->ToRotation());
        for (int i = 0; i < 3; ++i) scene.Update(FRAME);
        Engine::SceneObject* hand = pointer->Find("Lean/Hand");
        ASSERT_NE(hand, nullptr);
        const glm::quat turn = hand->GetTransform().Rotation();
        const glm::vec3 at = hand->GetTransform().Position();
        const glm::vec3 step(float(direction->x), 0.0f, float(direction->z));
        // The move is projected as the difference of two screen points, because with the camera
        // turned 45 degrees a step along a world axis runs slantwise on the screen.
        const glm::vec2 moveOnScreen = glm::normalize(camera->WorldToScreenPoint(glm::vec3(2, 0.5f, 2) + step, screen) -
                                                      camera->WorldToScreenPoint(glm::vec3(2, 0.5f, 2), screen));
        // The finger lies along the hand's local -Y, so a point 0.3 that way from its origin shows
        // where it points on the screen.
        const glm::vec2 fingerOnScreen = glm::normalize(camera->WorldToScreenPoint(at + turn * glm::vec3(0, -0.3f, 0), screen) -
                                                        camera->WorldToScreenPoint(at, screen));
        // Both vectors have length 1, so 0.95 allows about 18 degrees between finger and move.
        EXPECT_GT(glm::dot(moveOnScreen, fingerOnScreen), 0.95f) << direction->name;
        // The hand's face is its local +Z, and the way to the viewer is the opposite of the
        // camera's forward.
        EXPECT_GT(glm::dot(turn * glm::vec3(0, 0, 1), -eye->GetTransform().Forward()), 0.95f) << direction->name;
        float lowest = 1e9f;
        const glm::mat4 world = hand->GetTransform().LocalToWorldMatrix();
        // Every vertex is taken to world space, because the turned hand's lowest point need not be
        // its fingertip.
        for (const auto& v : hand->GetComponent<Engine::MeshRenderer>()->mesh->vertices)
            lowest = std::min(lowest, glm::vec3(world * glm::vec4(v.position, 1.0f)).y);
        EXPECT_GT(lowest, 0.0f) << direction->name << ": the hand dips into the board";
        // Removed at once, so the next direction's hand is alone in the scene.
        scene.Destroy(pointer, Engine::DestroyMode::IMMEDIATE);
    }
    camera->GetSceneObject().SetActive(false);
}

} // namespace
