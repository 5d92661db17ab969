#include "app/art/CreaturePoser.h"
#include "app/art/Creatures.h"
#include "app/art/GameArt.h"
#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/characters/ShadowClamp.h"

#include <gtest/gtest.h>
#include <map>

using namespace App::Art;
using Game::Characters::CharacterType;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class Creatures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Engine::Resources::SetRoot(MEADOWSTEP_TEST_DATA);
        assets = new Game::Assets::SharedAssets();
        ConfigureSharedAssets(*assets);
    }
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
    static Pose_ Pose(const CreaturePoser& poser)
    {
        Pose_ pose;
        for (const auto& part : poser.parts)
            pose.emplace_back(part.object->GetTransform().LocalRotation(), part.object->GetTransform().LocalPosition());
        return pose;
    }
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
        glm::vec3 sum(0.0f);
        float n = 0.0f;
        for (auto* r : root.GetComponentsInChildren<Engine::MeshRenderer>()) {
            if (r->material->blend != Engine::BlendMode::OPAQUE) continue;
            for (const auto& v : r->mesh->vertices) {
                sum += glm::vec3(v.color) * glm::vec3(r->material->color);
                n += 1.0f;
            }
        }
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
    for (const auto& [a, ca] : colors)
        for (const auto& [b, cb] : colors)
            if (a < b) {
                EXPECT_GT(glm::distance(ca, cb), 0.04f) << "kinds " << a << " and " << b << " look alike";
            }
}

TEST_F(Creatures, IdleMovingAndBounceDrivePose)
{
    for (int t = 0; t < Game::Characters::CHARACTER_TYPE_COUNT; ++t) {
        Engine::Scene local;
        Engine::SceneObject& root = *local.Instantiate(assets->GetCharacterTemplate(CharacterType(t)));
        auto* animator = root.GetComponent<Engine::Animator>();
        auto* poser = root.GetComponentInChildren<CreaturePoser>();
        ASSERT_NE(animator, nullptr);
        local.Update(FRAME);
        const auto first = Pose(*poser);
        for (int i = 0; i < 20; ++i) local.Update(FRAME);
        EXPECT_GT(Difference(first, Pose(*poser)), 1e-6f) << "kind " << t << " has no idle motion";

        animator->SetBool("moving", true);
        for (int i = 0; i < 10; ++i) local.Update(FRAME);
        EXPECT_FLOAT_EQ(poser->MovingBlend(), 1.0f);
        const auto moving = Pose(*poser);
        local.Update(FRAME * 3);
        EXPECT_GT(Difference(moving, Pose(*poser)), 1e-6f) << "kind " << t << " has no moving cycle";
        animator->SetBool("moving", false);
        for (int i = 0; i < 10; ++i) local.Update(FRAME);
        EXPECT_FLOAT_EQ(poser->MovingBlend(), 0.0f);

        const float rest = poser->GetTransform().LocalScale().y;
        animator->SetTrigger("bouncedOn");
        for (int i = 0; i < 6; ++i) local.Update(FRAME);
        EXPECT_FALSE(animator->IsTriggerPending("bouncedOn"));
        EXPECT_LT(poser->GetTransform().LocalScale().y, rest * 0.95f) << "kind " << t << " does not squash";
        for (int i = 0; i < 60; ++i) local.Update(FRAME);
        EXPECT_FLOAT_EQ(poser->GetTransform().LocalScale().y, rest);
    }
}

TEST_F(Creatures, EggSpotsTakeTheColourOfWhatHatches)
{
    for (CharacterType type : {CharacterType::BUTTERFLY, CharacterType::LADYBUG}) {
        Engine::SceneObject* object = scene.Instantiate(assets->eggTemplate);
        object->GetComponent<Game::Characters::Egg>()->characterType = type;
        scene.Update(FRAME);
        auto* spots = object->Find("Visual/Spots")->GetComponent<Engine::MeshRenderer>();
        EXPECT_EQ(spots->material->color, CreatureColor(type));
    }
    EXPECT_NE(CreatureColor(CharacterType::BUTTERFLY), CreatureColor(CharacterType::LADYBUG));
}

TEST_F(Creatures, EffectsPlayOnceAndRemoveThemselves)
{
    for (const Engine::Template* effect : {&assets->bounceParticles, &assets->goalReachedParticles,
                                           &assets->hatchingEggTemplate, &assets->undoParticles,
                                           &assets->levelCompletedParticles}) {
        Engine::Ref<Engine::SceneObject> object(scene.Instantiate(*effect));
        scene.Update(FRAME);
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
    effect->GetTransform().SetPosition(eye->GetTransform().Position());
    scene.Update(FRAME);
    std::size_t particles = 0;
    for (auto* system : effect->GetComponentsInChildren<Engine::ParticleSystem>()) {
        EXPECT_EQ(system->look, Engine::ParticleLook::CONFETTI);
        for (const auto& p : system->Particles()) {
            ++particles;
            const glm::vec3 seen = p.position - eye->GetTransform().Position();
            EXPECT_GT(glm::dot(seen, eye->GetTransform().Forward()), 4.0f) << "a piece close to the lens";
            // Small on the screen: well under a tenth of the view's height at that distance.
            EXPECT_LT(p.size / glm::length(seen), 0.05f);
        }
    }
    EXPECT_GT(particles, 0u);
    camera->GetSceneObject().SetActive(false);
}

} // namespace
