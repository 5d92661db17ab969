/*
 * Builds simple coloured boxes into object templates, then collects those into a theme and a set
 * of shared assets. Each template holds a function that fills in a root object with the components
 * and children it needs. Three box meshes are created on first use and shared by the renderers,
 * while every renderer gets its own material.
 */
#include "game/assets/PlaceholderTemplates.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/Egg.h"
#include "game/slots/Slot.h"
#include "game/slots/Wall.h"

#include <memory>

namespace Game::Assets::PlaceholderTemplates {

namespace {
// One axis-aligned box of the given size centred on the origin, shared by every placeholder.
std::shared_ptr<Engine::Mesh> Box(const std::string& name, const glm::vec3& size)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = name;
    const glm::vec3 h = size * 0.5f;
    // Each face has four vertices of its own, 24 in all, because corners shared between faces
    // could not carry a separate flat normal for each.
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Any axis perpendicular to the normal will do: y for the two x faces, x for the others.
        // The cross product then supplies the second in-plane axis, with u, v and n forming a
        // right-handed set.
        const glm::vec3 u = n.x != 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        const glm::vec3 v = glm::cross(n, u);
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const auto& [su, sv] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
            Engine::Vertex vertex;
            // The sum is a corner of a cube reaching from -1 to 1, and the half size stretches it.
            // For the tile, h is (0.475, 0.1, 0.475), so its top face lies at y = 0.1.
            vertex.position = (n + u * su + v * sv) * h;
            vertex.normal = n;
            mesh->vertices.push_back(vertex);
        }
        // Two triangles split the quad along its first diagonal. The corners run counter-clockwise
        // seen from outside, for every face, so changing their order or these indices would flip
        // the winding.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
    }
    return mesh;
}

void AddRenderer(Engine::SceneObject& object, const std::shared_ptr<Engine::Mesh>& mesh, const glm::vec4& color)
{
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->mesh = mesh;
    // A material per renderer lets objects sharing a mesh have different colours.
    renderer->material = std::make_shared<Engine::Material>();
    renderer->material->name = mesh->name;
    renderer->material->color = color;
}

const std::shared_ptr<Engine::Mesh>& TileMesh()
{
    // The function-local static is built on the first call and kept, so later templates reuse the
    // same mesh.
    static const auto mesh = Box("placeholder tile", {0.95f, 0.2f, 0.95f});
    return mesh;
}
const std::shared_ptr<Engine::Mesh>& WallMesh()
{
    static const auto mesh = Box("placeholder wall", {1.0f, 0.4f, 0.1f});
    return mesh;
}
const std::shared_ptr<Engine::Mesh>& SmallMesh()
{
    static const auto mesh = Box("placeholder", {0.5f, 0.5f, 0.5f});
    return mesh;
}
} // namespace

Engine::Template Slot()
{
    return {"Slot", [](Engine::SceneObject& root) {
                root.AddComponent<Slots::Slot>();
                // The renderer sits on a child, leaving the root for the Slot; the platform must
                // stay the first child, as the board expects.
                AddRenderer(*root.CreateChild("Platform"), TileMesh(), glm::vec4(0.4f, 0.7f, 0.3f, 1.0f));
            }};
}

Engine::Template Wall()
{
    return {"Wall", [](Engine::SceneObject& root) {
                auto* wall = root.AddComponent<Slots::Wall>();
                Engine::SceneObject* main = root.CreateChild("MainWall");
                main->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.2f, 0.0f));
                AddRenderer(*main, WallMesh(), glm::vec4(0.5f, 0.35f, 0.2f, 1.0f));
                // The wall needs this link set here, since adding the child alone does not tell it
                // which object is its main wall.
                wall->mainWallObject = main;
            }};
}

Engine::Template Plain(const std::string& name)
{
    return {name, [](Engine::SceneObject& root) { AddRenderer(root, SmallMesh(), glm::vec4(1.0f)); }};
}

Engine::Template Egg()
{
    return {"Egg", [](Engine::SceneObject& root) {
                root.AddComponent<Characters::Egg>();
                AddRenderer(*root.CreateChild("Shell"), SmallMesh(), glm::vec4(0.95f, 0.92f, 0.8f, 1.0f));
            }};
}

Engine::Template Character(Characters::CharacterType type, const CharacterDecorator& decorate)
{
    // Type and decorator are captured by value because the function may run after this call has
    // returned and its reference parameter is gone. Type 2 gives the name "Character 2".
    return {"Character " + std::to_string(static_cast<int>(type)), [type, decorate](Engine::SceneObject& root) {
                auto* character = root.AddComponent<Characters::Character>();
                character->type = type;
                AddRenderer(*root.CreateChild("Body"), SmallMesh(), glm::vec4(0.8f, 0.2f, 0.2f, 1.0f));
                // Runs last, so the decorator finds the Character with its type set and the body
                // in place. An empty std::function would throw if called, hence the test.
                if (decorate) decorate(root, type);
            }};
}

Theme MakeTheme(const std::string& name, const glm::vec4& levelButtonColor)
{
    Theme theme;
    theme.name = name;
    theme.slotTemplate = Slot();
    theme.wallTemplate = Wall();
    theme.environmentParticles = Plain("Environment");
    theme.levelButtonColor = levelButtonColor;
    // Each theme gets its own background material, so changing one theme's background leaves the
    // others alone.
    theme.backgroundMaterial = std::make_shared<Engine::Material>();
    theme.backgroundMaterial->name = name + " background";
    return theme;
}

SharedAssets MakeSharedAssets(const CharacterDecorator& decorate, std::shared_ptr<const LegConfiguration> lc)
{
    SharedAssets assets;
    assets.lc = std::move(lc);
    assets.selectionTemplate = Plain("Selection");
    assets.tutorialPointerTemplate = Plain("TutorialPointer");
    assets.hintPointerTemplate = Plain("HintPointer");
    assets.eggTemplate = Egg();
    assets.hatchingEggTemplate = Plain("HatchingEgg");
    assets.bounceParticles = Plain("BounceParticles");
    assets.goalReachedParticles = Plain("GoalReachedParticles");
    assets.undoParticles = Plain("UndoParticles");
    assets.levelCompletedParticles = Plain("LevelCompletedParticles");
    // The index equals the type's number, which is how SharedAssets looks templates up; each type
    // shares the look but gets its own decoration.
    for (int t = 0; t < Characters::CHARACTER_TYPE_COUNT; ++t)
        assets.characterTemplatesPerType[static_cast<std::size_t>(t)] =
            Character(static_cast<Characters::CharacterType>(t), decorate);
    return assets;
}

} // namespace Game::Assets::PlaceholderTemplates
