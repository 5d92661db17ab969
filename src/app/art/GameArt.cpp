/*
 * Builds the game's visuals as templates: each Make function reads and checks its part of
 * config/art.json straight away and returns a name with a build function that later fills in a
 * root object. ConfigureSharedAssets gathers these templates, the creature templates and the leg
 * configuration into the SharedAssets it is given. CreateBackground instead instantiates its
 * object at once, under the camera, where FillView keeps resizing it. Build functions that run
 * later capture their data by value, so they need nothing from the call that made them.
 */
#include "app/art/GameArt.h"

#include "app/art/ArtData.h"
#include "app/art/Creatures.h"
#include "app/art/Materials.h"
#include "app/art/MeshBuilder.h"
#include "app/art/Motions.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Device.h"
#include "engine/particles/EmitterSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CreatureSettings.h"
#include "game/characters/CreatureTemplates.h"
#include "game/moves/configuration/LegConfiguration.h"
#include "game/moves/configuration/LegConfigurationReader.h"
#include "game/themes/LevelSpecificBackground.h"

#include <algorithm>
#include <cmath>

namespace App::Art {

namespace {

// Keeps the background quad filling the camera's view at its distance, whatever the window's shape.
class FillView : public Engine::Component {
public:
    // While this is null, Update leaves the transform alone.
    Engine::Camera* camera = nullptr;
    float distance = 80.0f;

protected:
    // Recomputed on each update, so a resized window or a changed field of view is picked up
    // without any notification.
    void Update(float) override
    {
        if (!camera) return;
        // The view's height at this distance is 2 * d * tan(fov / 2), with 5% added so no edge
        // shows. At 60 degrees and distance 80 that is 92.4, or 97.0 with the margin.
        const float height = 2.0f * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) * 1.05f;
        // The lower bound of 1 avoids a division by zero when the window has no height.
        const float aspect = float(Engine::Device::ScreenWidth()) / float(std::max(1, Engine::Device::ScreenHeight()));
        // The picture keeps its proportions (2:3, upright) and covers the screen; the rest is cropped.
        const float pictureAspect = 2.0f / 3.0f;
        float w = height * pictureAspect, h = height;
        // In a window wider than 2:3 the width decides: at 16:9, w is 1.78 and h 2.67 times the
        // view's height, so top and bottom are cropped. In a narrower one the height decides and
        // the sides are cropped.
        if (aspect > pictureAspect) {
            w = height * aspect;
            h = w / pictureAspect;
        }
        GetTransform().SetLocalPosition({0, 0, distance});
        // The quad lies in its local x-z plane, so the picture's height goes on z.
        GetTransform().SetLocalScale({w, 1.0f, h});
    }
};

} // namespace

// Throws DataError when the named effect is missing or is not a list. An empty list passes and
// gives a template that adds nothing.
Engine::Template MakeEffect(const std::string& name)
{
    const Engine::Json& effects = ReadObject(ArtConfig(), "effects", "config/art.json");
    auto it = effects.find(name);
    if (it == effects.end() || !it->is_array())
        throw Engine::DataError("config/art.json: effects." + name + " must be a list of emitters");
    // A copy, since the build function runs long after this call and must own its settings.
    const Engine::Json emitters = *it;
    const std::string source = "config/art.json effects." + name;
    for (const auto& emitter : emitters) {
        // A trial run on a throwaway system, so settings that are rejected surface while the
        // template is made and not when the effect first spawns.
        Engine::ParticleSystem probe;
        Engine::ApplyParticleSettings(probe, emitter, source);
    }
    return {name, [emitters, source](Engine::SceneObject& root) {
                for (std::size_t i = 0; i < emitters.size(); ++i) {
                    // The first emitter sits on the root itself; with three emitters the others
                    // become the children "Emitter 1" and "Emitter 2".
                    Engine::SceneObject* child = i == 0 ? &root : root.CreateChild("Emitter " + std::to_string(i));
                    auto* system = child->AddComponent<Engine::ParticleSystem>();
                    Engine::ApplyParticleSettings(*system, emitters[i], source);
                    // Only the first emitter removes the effect: the others go with it.
                    if (i > 0) system->destroyWhenDone = false;
                }
            }};
}

Engine::Template MakeSelectionMarker()
{
    const Engine::Json& selection = ReadObject(ArtConfig(), "selection", "config/art.json");
    const glm::vec4 color = ReadColor(selection, "color", "config/art.json selection");
    const float period = ReadFloat(selection, "pulsePeriod", "config/art.json selection");
    const float amount = ReadFloat(selection, "pulseAmount", "config/art.json selection");
    auto mesh = CachedMesh("selection", [] {
        MeshBuilder b("selection");
        b.Ring(At({0, 0.02f, 0}), 0.36f, 0.46f, 40);
        for (int i = 0; i < 4; ++i) {
            const float a = float(i) * 90.0f + 45.0f;
            // Turned by a, moved 0.5 outwards, then turned 45 degrees on itself: a diamond on each
            // diagonal. It overlaps the ring's outer edge, so it lies 0.001 higher to keep the two
            // from flickering.
            b.Quad(At({0, 0.021f, 0}, {0, a, 0}) * At({0, 0, 0.5f}, {0, 45, 0}), {0.1f, 0.1f});
        }
        return b.Build();
    });
    // Tinting a copy keeps the colour off the material that TranslucentMaterial returned. Markers
    // built from this template share the copy, so changing it on one changes them all.
    auto material = std::make_shared<Engine::Material>(*TranslucentMaterial("selection", false, 2));
    material->color = color;
    return {"Selection", [mesh, material, period, amount](Engine::SceneObject& root) {
                Engine::SceneObject* ring = root.CreateChild("Ring");
                auto* renderer = ring->AddComponent<Engine::MeshRenderer>();
                renderer->mesh = mesh;
                renderer->material = material;
                auto* pulse = ring->AddComponent<Pulse>();
                pulse->period = period;
                pulse->amount = amount;
                ring->AddComponent<Spin>()->degreesPerSecond = 40.0f;
            }};
}

Engine::Template MakePointingHand(const std::string& name)
{
    const Engine::Json& pointer = ReadObject(ArtConfig(), "pointer", "config/art.json");
    const glm::vec4 glove = ReadColor(pointer, "glove", "config/art.json pointer");
    const glm::vec4 cuff = ReadColor(pointer, "cuff", "config/art.json pointer");
    const float period = ReadFloat(pointer, "tapPeriod", "config/art.json pointer");
    const float distance = ReadFloat(pointer, "tapDistance", "config/art.json pointer");
    auto mesh = CachedMesh("pointing hand", [glove, cuff] {
        // A gloved hand, index finger pointing down at the origin, the palm above and behind it.
        MeshBuilder b("pointing hand");
        b.Color(glove);
        b.Cylinder(At({0, 0.02f, 0}), 0.035f, 0.045f, 0.3f, 8);
        b.Ellipsoid(At({0, 0.02f, 0}), glm::vec3(0.036f), 8, 6);
        b.Ellipsoid(At({0.02f, 0.42f, -0.06f}, {20, 0, 0}), {0.14f, 0.14f, 0.09f});
        // The three other fingers, at x = -0.06, 0.01 and 0.08.
        for (int i = 0; i < 3; ++i)
            b.Ellipsoid(At({-0.06f + 0.07f * float(i), 0.33f, 0.02f}, {20, 0, 0}), {0.045f, 0.06f, 0.06f}, 8, 6);
        b.Ellipsoid(At({0.13f, 0.4f, 0.02f}, {0, 0, -30}), {0.05f, 0.09f, 0.05f}, 8, 6);
        b.Color(cuff).Cylinder(At({0.02f, 0.5f, -0.1f}, {20, 0, 0}), 0.13f, 0.13f, 0.1f, 12);
        return b.Build();
    });
    return {name, [mesh, period, distance](Engine::SceneObject& root) {
                // Turned to the viewer along the move, so the whole hand shows pointing the way in every direction.
                Engine::SceneObject* lean = root.CreateChild("Lean");
                lean->GetTransform().SetLocalScale(glm::vec3(1.5f));
                auto* face = lean->AddComponent<FaceViewerAlongMove>();
                // These points are in the mesh's own space, before the 1.5 scale of Lean.
                for (const auto& v : mesh->vertices) face->outline.push_back(v.position);
                face->tapDistance = distance;
                Engine::SceneObject* hand = lean->CreateChild("Hand");
                auto* renderer = hand->AddComponent<Engine::MeshRenderer>();
                renderer->mesh = mesh;
                renderer->material = LitMaterial();
                // Bob goes on the child and the turning on its parent, so each has its own
                // transform. Both get the same tap distance and must stay in step.
                auto* bob = hand->AddComponent<Bob>();
                bob->period = period;
                bob->distance = distance;
            }};
}

void ConfigureSharedAssets(Game::Assets::SharedAssets& a)
{
    // The loaded configuration is copied so that the creature settings can be applied to it before
    // it is shared.
    auto legs = std::make_shared<Game::Assets::LegConfiguration>(
        *Game::Moves::Configuration::LegConfigurationReader::Load());
    const auto creatures = Game::Characters::CreatureSettings::Load();
    creatures.ApplyTo(*legs);
    a.lc = legs;
    a.selectionTemplate = MakeSelectionMarker();
    a.tutorialPointerTemplate = MakePointingHand("TutorialPointer");
    a.hintPointerTemplate = MakePointingHand("HintPointer");
    a.eggTemplate = Game::Characters::BuildEggTemplate(BuildEggVisual);
    a.hatchingEggTemplate = MakeEffect("hatch");
    a.bounceParticles = MakeEffect("bounce");
    a.goalReachedParticles = MakeEffect("goalReached");
    a.undoParticles = MakeEffect("undo");
    Engine::Template completed = MakeEffect("levelCompleted");
    // The effect is spawned at the camera: it must stand ahead of it before the first burst leaves, or that
    // burst is born on the lens and covers the window.
    a.levelCompletedParticles = {completed.name, [completed](Engine::SceneObject& root) {
                                     // Has to precede build, which puts the first emitter on this
                                     // same root.
                                     root.AddComponent<AheadOfCamera>();
                                     completed.build(root);
                                 }};
    // Comes last, so the assets passed by address already hold the leg configuration, egg and
    // effects set above.
    a.characterTemplatesPerType = Game::Characters::BuildCharacterTemplates(creatures, &a, BuildCreatureVisual);
}

// Both counts must be at least 1, as the texture rectangle divides by them. The scene holds the
// object; the returned pointer only refers to its component.
Game::Themes::LevelSpecificBackground* CreateBackground(Engine::Scene& scene, Engine::Camera& camera, int uCount,
                                                        int vCount)
{
    Game::Themes::LevelSpecificBackground* background = nullptr;
    // Capturing by reference works because the build function runs inside Instantiate; background
    // is read right after it.
    scene.Instantiate(Engine::Template{"Background", [&](Engine::SceneObject& root) {
        // Facing the camera: the quad's +y turned to point back along the camera's view.
        root.GetTransform().SetLocalEulerAngles({-90, 0, 0});
        auto* renderer = root.AddComponent<Engine::MeshRenderer>();
        MeshBuilder b("background");
        // The first (top-left) picture of the atlas; the picker offsets these.
        b.Quad(glm::mat4(1.0f), {1, 1}, {0.0f, 1.0f - 1.0f / float(vCount), 1.0f / float(uCount), 1.0f});
        renderer->mesh = b.Build();
        renderer->material = UnlitMaterial();
        renderer->staticGeometry = true;
        auto* fill = root.AddComponent<FillView>();
        fill->camera = &camera;
        // Far enough back to stand behind the scene, yet inside the far plane: 80 for a far plane
        // of 100. It is read once, so a later change of the far plane is not followed.
        fill->distance = camera.farPlane * 0.8f;
        background = root.AddComponent<Game::Themes::LevelSpecificBackground>();
        background->uCount = uCount;
        background->vCount = vCount;
    }}, &camera.GetSceneObject());
    return background;
}

} // namespace App::Art
