/*
 * Builds the look of the creatures and the egg out of coloured primitive meshes, with palettes and
 * timings from art.json. BuildCreatureVisual makes a Kit, which puts a Visual child with a
 * CreaturePoser under the creature's root; the kind's function then adds parts and registers their
 * motions, and the shadow goes on the root last. Creature meshes are cached by kind and part name,
 * so a name also chooses the geometry: left and right parts share one only when their meshes are
 * alike. The front is at +z, up is +y and the right side is +x.
 */
#include "app/art/Creatures.h"

#include "app/art/ArtData.h"
#include "app/art/CreaturePoser.h"
#include "app/art/Materials.h"
#include "app/art/MeshBuilder.h"
#include "engine/Animator.h"
#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CreatureSettings.h"
#include "game/characters/Egg.h"
#include "game/characters/ShadowClamp.h"

#include <cmath>
#include <functional>
#include <glm/gtx/quaternion.hpp>

namespace App::Art {

using Game::Characters::CharacterType;

namespace {

constexpr float PI = 3.14159265358979f;

// One creature under construction: its visual root, its poser and its palette.
class Kit {
public:
    // The initialisers depend on the member order: key_ is declared first because source_ and
    // palette_ are made from it. palette_ refers into the configuration that ArtConfig keeps, so
    // the Kit holds no copy of the colours. A kind outside the enum fails in CreatureKey before
    // the root is touched.
    Kit(Engine::SceneObject& root, CharacterType type)
        : key_(CreatureKey(type)), source_("config/art.json creatures." + key_),
          palette_(ReadObject(ReadObject(ArtConfig(), "creatures", "config/art.json"), key_, "config/art.json"))
    {
        const Engine::Json& animation = ReadObject(ArtConfig(), "animation", "config/art.json");
        if (auto* animator = root.GetComponent<Engine::Animator>())
            animator->cycleDuration = ReadFloat(animation, "idleCycle", "config/art.json animation");
        visual_ = root.CreateChild("Visual");
        poser_ = visual_->AddComponent<CreaturePoser>();
        poser_->moveCycle = ReadFloat(animation, "moveCycle", "config/art.json animation");
        poser_->squashDuration = ReadFloat(animation, "squashDuration", "config/art.json animation");
        poser_->squashDepth = ReadFloat(animation, "squashDepth", "config/art.json animation");
        poser_->scale = ReadFloat(animation, "creatureScale", "config/art.json animation");
        // Sets the size at once, so that the body does not stand at a scale of 1 until the poser
        // first runs.
        visual_->GetTransform().SetLocalScale(glm::vec3(poser_->scale));
        // A palette may carry a moveCycle of its own, which has to be read after the shared one to
        // win. A value that is not a number is passed over and the shared one stays.
        if (auto it = palette_.find("moveCycle"); it != palette_.end() && it->is_number())
            poser_->moveCycle = it->get<float>();
    }

    glm::vec4 Col(const char* name) const { return ReadColor(palette_, name, source_); }
    Engine::SceneObject& Visual() const { return *visual_; }
    CreaturePoser& Poser() const { return *poser_; }

    // A child part drawn with a mesh made once per kind and part name.
    Engine::SceneObject& Part(Engine::SceneObject& parent, const std::string& name, const glm::vec3& position,
                              const glm::vec3& euler, const std::function<void(MeshBuilder&)>& make,
                              std::shared_ptr<Engine::Material> material = LitMaterial())
    {
        // The pose set here becomes the base of the motion once Animate is called; until then it
        // may still be changed, as the wings do.
        Engine::SceneObject* object = parent.CreateChild(name);
        object->GetTransform().SetLocalPosition(position);
        object->GetTransform().SetLocalEulerAngles(euler);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        // The builder runs on the first use of the name for this kind. Colours and side-dependent
        // numbers are baked into that mesh, so a second part with the same name gets the first
        // one's shape, whatever its own `make` would do.
        renderer->mesh = CachedMesh(key_ + "/" + name, [&] {
            MeshBuilder b(key_ + " " + name);
            make(b);
            return b.Build();
        });
        renderer->material = std::move(material);
        return *object;
    }
    Engine::SceneObject& Part(const std::string& name, const glm::vec3& position, const glm::vec3& euler,
                              const std::function<void(MeshBuilder&)>& make,
                              std::shared_ptr<Engine::Material> material = LitMaterial())
    {
        // Hangs the part from Visual itself, so parts are siblings: a torso's bob does not carry
        // the head, wings or legs along.
        return Part(*visual_, name, position, euler, make, std::move(material));
    }
    void Animate(Engine::SceneObject& part, const PartMotion& motion) { poser_->AddPart(part, motion); }

    // Six or eight jointed legs, hip points given for the right side (x > 0) and mirrored; each leg's mesh is a
    // tube out along +x from its hip, turned to the leg's angle (degrees from +x towards the front).
    void Legs(const std::vector<std::pair<glm::vec3, float>>& rightHips, const std::vector<glm::vec3>& path,
              float thickness, const glm::vec4& color, float idleDegrees, float moveDegrees)
    {
        auto make = [&](MeshBuilder& b) {
            // Tapers from the full thickness at the hip to half at the tip: a path of four points
            // with thickness 0.02 gives 0.02, 0.0167, 0.0133 and 0.01. The path needs at least two
            // points, as the step divides by its size less one.
            std::vector<float> radii;
            for (std::size_t i = 0; i < path.size(); ++i)
                radii.push_back(thickness * (1.0f - 0.5f * float(i) / float(path.size() - 1)));
            b.Color(color).Tube(glm::mat4(1.0f), path, radii, 6);
        };
        int index = 0;
        for (const auto& [hip, angle] : rightHips) {
            for (int side = 0; side < 2; ++side) {
                const glm::vec3 at = side == 0 ? hip : glm::vec3(-hip.x, hip.y, hip.z);
                // Turning by a negative yaw swings +x towards the front. An angle of 40 gives -40
                // on the right and 220 on the left, which points the leg along -x and just as far
                // forward.
                const float yaw = side == 0 ? -angle : 180.0f + angle;
                // The legs of a creature use one name and therefore one mesh. The yaw stands in
                // for mirroring, so the path should stay in the plane z = 0 to look the same on
                // both sides.
                Engine::SceneObject& leg = Part("Leg", at, {0, yaw, 0}, make);
                PartMotion motion;
                motion.axis = {0, 1, 0};
                motion.idleDegrees = idleDegrees;
                motion.moveDegrees = moveDegrees;
                motion.idleFrequency = 2.0f;
                // Alternating tripods: neighbours and opposite legs swing in counter-phase.
                motion.phase = float((index + side) % 2) * PI;
                Animate(leg, motion);
            }
            ++index;
        }
    }

    void Eyes(const glm::vec3& right, float radius, const glm::vec4& color)
    {
        Part("Eyes", {0, 0, 0}, {0, 0, 0}, [&](MeshBuilder& b) {
            b.Color(color);
            b.Ellipsoid(At(right), glm::vec3(radius), 8, 6);
            b.Ellipsoid(At({-right.x, right.y, right.z}), glm::vec3(radius), 8, 6);
        });
    }

    // Mirrors the path itself rather than turning the part, so each side has a name and a mesh of
    // its own. A knob of 0 leaves the tip bare.
    void Antenna(const glm::vec3& rightBase, const std::vector<glm::vec3>& path, float radius, const glm::vec4& color,
                 float idleDegrees, float moveDegrees, float knob = 0.0f)
    {
        for (int side = 0; side < 2; ++side) {
            const float sx = side == 0 ? 1.0f : -1.0f;
            std::vector<glm::vec3> mirrored;
            for (const auto& p : path) mirrored.push_back({p.x * sx, p.y, p.z});
            Engine::SceneObject& antenna =
                Part(side == 0 ? "AntennaR" : "AntennaL", {rightBase.x * sx, rightBase.y, rightBase.z}, {0, 0, 0},
                     [&](MeshBuilder& b) {
                         b.Color(color).Tube(glm::mat4(1.0f), mirrored, std::vector<float>(mirrored.size(), radius), 5);
                         if (knob > 0.0f) b.Ellipsoid(At(mirrored.back()), glm::vec3(knob), 6, 4);
                     });
            PartMotion motion;
            motion.axis = {0, 1, 0};
            // The sign makes both antennae swing outwards together instead of sweeping to the same
            // side; the phase of 0.8 radians on the left keeps them slightly out of step.
            motion.idleDegrees = idleDegrees * sx;
            motion.moveDegrees = moveDegrees * sx;
            motion.phase = side * 0.8f;
            Animate(antenna, motion);
        }
    }

private:
    std::string key_;
    std::string source_;
    const Engine::Json& palette_;
    Engine::SceneObject* visual_ = nullptr;
    CreaturePoser* poser_ = nullptr;
};

// Hangs from the root beside Visual, so the poser's squash and scale do not reach it. One quad of
// side 1 serves all shadows, and `size` gives the width and depth.
void AddShadow(Engine::SceneObject& root, float size)
{
    Engine::SceneObject* shadow = root.CreateChild("Shadow");
    shadow->AddComponent<Game::Characters::ShadowClamp>();
    auto* renderer = shadow->AddComponent<Engine::MeshRenderer>();
    renderer->mesh = CachedMesh("shadow", [] {
        MeshBuilder b("shadow");
        // A little above the tile so that it never fights with the grass for depth.
        b.Quad(At({0, 0.012f, 0}), {1, 1});
        return b.Build();
    });
    renderer->material = ShadowMaterial();
    shadow->GetTransform().SetLocalScale({size, 1.0f, size});
}

// A small blob placed on an ellipsoid's surface and turned to lie flat on it (spots, patches).
void SurfaceSpot(MeshBuilder& b, const glm::vec3& centre, const glm::vec3& radii, float theta, float phi,
                 const glm::vec3& spot)
{
    // theta runs round the vertical from the front (+z) towards the right (+x), and phi down from
    // the top, both in radians. On the ladybug's shell theta 1.6 and phi 0.75 give a unit vector
    // near (0.68, 0.73, -0.02) and a point near (0.17, 0.17, -0.03), on the right flank.
    const glm::vec3 unit(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
    // An ellipsoid's normal is in general not the direction from its centre: dividing by the radii
    // gives the surface's gradient, which leans more upwards on a flat shell. No radius may be 0.
    const glm::vec3 normal = glm::normalize(unit / radii);
    const glm::vec3 point = centre + unit * radii;
    const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), normal);
    b.Ellipsoid(At(point) * glm::mat4_cast(turn), spot, 10, 5);
}

void Snail(Kit& k)
{
    const glm::vec4 body = k.Col("body"), shell = k.Col("shell"), groove = k.Col("shellDark"), eye = k.Col("eye");
    Engine::SceneObject& foot = k.Part("Foot", {0, 0, 0}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(body);
        b.Ellipsoid(At({0, 0.05f, 0.02f}), {0.13f, 0.07f, 0.34f});
        b.Ellipsoid(At({0, 0.13f, 0.27f}), {0.09f, 0.1f, 0.1f});
    });
    PartMotion crawl;
    crawl.axis = {1, 0, 0};
    crawl.shift = {0, 0, 1};
    crawl.idleShift = 0.005f;
    crawl.moveShift = 0.03f;
    k.Animate(foot, crawl);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        // Both stalks share a name and a mesh, which works because the stalk is round about its
        // own axis; the mirrored position and tilt make the left and the right one.
        Engine::SceneObject& stalk =
            k.Part("Stalk", {0.04f * sx, 0.2f, 0.3f}, {-20, 0, -15 * sx}, [&](MeshBuilder& b) {
                b.Color(body).Cylinder(glm::mat4(1.0f), 0.018f, 0.012f, 0.14f, 6);
                b.Color(eye).Ellipsoid(At({0, 0.15f, 0}), glm::vec3(0.028f), 8, 6);
            });
        PartMotion sway;
        sway.axis = {0, 0, 1};
        sway.idleDegrees = 14.0f * sx;
        sway.moveDegrees = 6.0f * sx;
        sway.idleFrequency = 1.0f;
        sway.phase = side * 1.3f;
        k.Animate(stalk, sway);
    }
    Engine::SceneObject& shellPart = k.Part("Shell", {0, 0.21f, -0.07f}, {0, 0, 0}, [&](MeshBuilder& b) {
        // A spiral tube in the creature's side plane, wound inwards, with a dark groove on both faces.
        std::vector<glm::vec3> path;
        std::vector<float> radii;
        const int steps = 48;
        // Winds 2.3 turns in from the bottom, y = -0.135. The spiral's radius shrinks from 0.135
        // to 0.0243 and the tube's from 0.085 to 0.0255; halfway, at t = 0.5, they are about 0.08
        // and 0.055. Both shrink together, so the coil gets finer towards its middle.
        for (int i = 0; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            const float a = t * 2.3f * 2.0f * PI;
            const float r = 0.135f * (1.0f - 0.82f * t);
            path.push_back({0, -r * std::cos(a), r * std::sin(a)});
            radii.push_back(0.085f * (1.0f - 0.7f * t));
        }
        b.Color(shell).Tube(glm::mat4(1.0f), path, radii, 10);
        b.Color(shell).Ellipsoid(glm::mat4(1.0f), {0.07f, 0.1f, 0.1f});
        for (float sx : {1.0f, -1.0f}) {
            std::vector<glm::vec3> line;
            // Follows the tube at 0.9 of its radius to the side, so the groove is partly sunk: at
            // the outer end its centre lies 0.0765 out and its own 0.014 carries it to 0.0905,
            // past the tube's 0.085.
            for (std::size_t i = 0; i < path.size(); ++i) line.push_back(path[i] + glm::vec3(sx * radii[i] * 0.9f, 0, 0));
            b.Color(groove).Tube(glm::mat4(1.0f), line, std::vector<float>(line.size(), 0.014f), 5);
        }
    });
    PartMotion rock;
    rock.axis = {0, 0, 1};
    rock.idleDegrees = 2.0f;
    rock.moveDegrees = 4.0f;
    k.Animate(shellPart, rock);
}

void Spider(Kit& k)
{
    const glm::vec4 body = k.Col("body"), mark = k.Col("mark"), eye = k.Col("eye"), leg = k.Col("leg");
    Engine::SceneObject& abdomen = k.Part("Abdomen", {0, 0.17f, -0.12f}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(body).Ellipsoid(glm::mat4(1.0f), {0.16f, 0.13f, 0.19f});
        b.Color(mark).Ellipsoid(At({0, 0.115f, -0.01f}), {0.045f, 0.025f, 0.08f});
        b.Color(mark).Ellipsoid(At({0, 0.105f, 0.07f}), {0.03f, 0.02f, 0.03f});
    });
    // With both turn amounts left at 0 the abdomen just moves up and down, twice per moving cycle.
    PartMotion breathe;
    breathe.shift = {0, 1, 0};
    breathe.idleShift = 0.01f;
    breathe.moveShift = 0.015f;
    breathe.moveFrequency = 2.0f;
    k.Animate(abdomen, breathe);
    k.Part("Head", {0, 0.13f, 0.09f}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(body).Ellipsoid(glm::mat4(1.0f), {0.1f, 0.08f, 0.11f});
        b.Color(eye);
        for (float sx : {1.0f, -1.0f}) {
            b.Ellipsoid(At({0.03f * sx, 0.05f, 0.1f}), glm::vec3(0.022f), 8, 6);
            b.Ellipsoid(At({0.065f * sx, 0.035f, 0.085f}), glm::vec3(0.015f), 8, 6);
        }
        b.Color(body * 0.7f).Cylinder(At({0.025f, -0.03f, 0.1f}, {60, 0, 0}), 0.015f, 0.005f, 0.06f, 5);
        b.Color(body * 0.7f).Cylinder(At({-0.025f, -0.03f, 0.1f}, {60, 0, 0}), 0.015f, 0.005f, 0.06f, 5);
    });
    // Hip height plus the height of the path's last point should come out near the ground: here
    // 0.14 - 0.14 = 0. Four hips give eight legs.
    k.Legs({{{0.06f, 0.14f, 0.14f}, 55.0f}, {{0.08f, 0.14f, 0.1f}, 20.0f}, {{0.08f, 0.14f, 0.06f}, -15.0f},
            {{0.06f, 0.14f, 0.02f}, -48.0f}},
           {{0, 0, 0}, {0.16f, 0.15f, 0}, {0.3f, 0.06f, 0}, {0.38f, -0.14f, 0}}, 0.02f, leg, 4.0f, 26.0f);
}

void Grasshopper(Kit& k)
{
    const glm::vec4 body = k.Col("body"), dark = k.Col("wing"), light = k.Col("leg"), eye = k.Col("eye");
    // The tilt of -8 degrees lifts the front. Animate takes it into the base pose, so the bob
    // swings about the tilted body.
    Engine::SceneObject& torso = k.Part("Body", {0, 0.17f, -0.02f}, {-8, 0, 0}, [&](MeshBuilder& b) {
        b.Color(body).Ellipsoid(glm::mat4(1.0f), {0.075f, 0.08f, 0.27f});
        b.Color(dark).Ellipsoid(At({0, 0.06f, -0.07f}), {0.07f, 0.03f, 0.24f});
        b.Color(body).Ellipsoid(At({0, 0.05f, 0.26f}), {0.075f, 0.09f, 0.085f});
        b.Color(eye);
        b.Ellipsoid(At({0.06f, 0.09f, 0.29f}), glm::vec3(0.03f), 8, 6);
        b.Ellipsoid(At({-0.06f, 0.09f, 0.29f}), glm::vec3(0.03f), 8, 6);
    });
    PartMotion bob;
    bob.axis = {1, 0, 0};
    bob.idleDegrees = 1.5f;
    bob.moveDegrees = 6.0f;
    k.Animate(torso, bob);
    k.Antenna({0.03f, 0.3f, 0.3f}, {{0, 0, 0}, {0.03f, 0.1f, 0.1f}, {0.07f, 0.16f, 0.25f}, {0.1f, 0.14f, 0.38f}},
              0.007f, dark, 10.0f, 6.0f);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        // The big hind leg: a thick thigh up and back to a high knee, a thin shin folded down to the ground.
        Engine::SceneObject& hind = k.Part(side == 0 ? "HindR" : "HindL", {0.07f * sx, 0.17f, -0.04f}, {0, 0, 0},
                                           [&](MeshBuilder& b) {
                                               // Thigh and shin meet because the shin starts at the
                                               // thigh's last point, 0.24 up and 0.3 back; move the
                                               // two together. The foot ends at 0.17 - 0.16 = 0.01,
                                               // just above the ground.
                                               b.Color(light).Tube(glm::mat4(1.0f),
                                                                   {{0, 0, 0}, {0.05f * sx, 0.12f, -0.14f},
                                                                    {0.08f * sx, 0.24f, -0.3f}},
                                                                   {0.05f, 0.045f, 0.025f}, 8);
                                               b.Color(body).Tube(glm::mat4(1.0f),
                                                                  {{0.08f * sx, 0.24f, -0.3f},
                                                                   {0.1f * sx, 0.12f, -0.28f},
                                                                   {0.11f * sx, -0.16f, -0.2f}},
                                                                  {0.02f, 0.016f, 0.012f}, 6);
                                           });
        PartMotion kick;
        kick.axis = {1, 0, 0};
        kick.idleDegrees = 2.0f;
        kick.moveDegrees = 18.0f;
        kick.phase = PI * 0.5f;
        k.Animate(hind, kick);
    }
    k.Legs({{{0.05f, 0.13f, 0.16f}, 50.0f}, {{0.05f, 0.13f, 0.06f}, 15.0f}},
           {{0, 0, 0}, {0.08f, 0.04f, 0}, {0.14f, -0.13f, 0}}, 0.014f, body, 3.0f, 20.0f);
}

void Ladybug(Kit& k)
{
    const glm::vec4 shell = k.Col("shell"), spot = k.Col("spot"), head = k.Col("head"), cheek = k.Col("cheek");
    // Shared by the dome, the seam and the spots, so a change of size moves all three. The part
    // itself stays at the origin and the offset lives in the mesh.
    const glm::vec3 centre(0, 0.05f, -0.02f), radii(0.25f, 0.17f, 0.28f);
    Engine::SceneObject& dome = k.Part("Shell", {0, 0, 0}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(shell).Ellipsoid(At(centre), radii, 18, 10);
        // The seam is a thin slice a little larger than the dome: it stands 0.004 above the top
        // and 0.002 past the ends, without which it would be hidden inside the shell.
        b.Color(spot).Ellipsoid(At(centre), {0.012f, radii.y + 0.004f, radii.z + 0.002f}, 6, 10);
        // Pairs of theta and phi; each spot has a twin with theta negated, which mirrors it to the
        // other side.
        const float spots[][2] = {{0.7f, 0.45f}, {-0.7f, 0.45f}, {1.6f, 0.75f}, {-1.6f, 0.75f},
                                  {2.4f, 0.5f},  {-2.4f, 0.5f},  {0.9f, 1.05f}, {-0.9f, 1.05f}};
        for (const auto& s : spots) SurfaceSpot(b, centre, radii, s[0], s[1], {0.055f, 0.018f, 0.055f});
    });
    PartMotion breathe;
    breathe.shift = {0, 1, 0};
    breathe.idleShift = 0.006f;
    breathe.moveShift = 0.012f;
    breathe.moveFrequency = 2.0f;
    k.Animate(dome, breathe);
    k.Part("Head", {0, 0.06f, 0.25f}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(head).Ellipsoid(glm::mat4(1.0f), {0.12f, 0.08f, 0.08f});
        b.Color(cheek);
        b.Ellipsoid(At({0.065f, 0.04f, 0.05f}), glm::vec3(0.028f), 8, 6);
        b.Ellipsoid(At({-0.065f, 0.04f, 0.05f}), glm::vec3(0.028f), 8, 6);
    });
    k.Antenna({0.04f, 0.1f, 0.3f}, {{0, 0, 0}, {0.03f, 0.04f, 0.06f}, {0.06f, 0.05f, 0.1f}}, 0.007f, head, 12.0f,
              6.0f, 0.014f);
    k.Legs({{{0.12f, 0.05f, 0.12f}, 40.0f}, {{0.14f, 0.05f, 0.0f}, 0.0f}, {{0.12f, 0.05f, -0.12f}, -40.0f}},
           {{0, 0, 0}, {0.08f, 0.03f, 0}, {0.15f, -0.06f, 0}}, 0.016f, head, 3.0f, 28.0f);
}

void Butterfly(Kit& k)
{
    const glm::vec4 body = k.Col("body"), wing = k.Col("wing"), edge = k.Col("edge"), spot = k.Col("spot");
    Engine::SceneObject& torso = k.Part("Body", {0, 0.16f, 0}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(body).Ellipsoid(glm::mat4(1.0f), {0.035f, 0.035f, 0.19f});
        b.Color(body).Ellipsoid(At({0, 0.01f, 0.2f}), glm::vec3(0.045f), 8, 6);
    });
    PartMotion hover;
    hover.shift = {0, 1, 0};
    hover.idleShift = 0.01f;
    hover.moveShift = 0.02f;
    hover.moveFrequency = 3.0f;
    k.Animate(torso, hover);
    k.Antenna({0.015f, 0.19f, 0.23f}, {{0, 0, 0}, {0.03f, 0.06f, 0.08f}, {0.07f, 0.1f, 0.16f}}, 0.006f, body, 8.0f,
              4.0f, 0.016f);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        // The part's origin is the hinge beside the body, and the wing's geometry lies outwards
        // from it, so a turn about z beats the wing from its root.
        Engine::SceneObject& w = k.Part(side == 0 ? "WingR" : "WingL", {0.02f * sx, 0.17f, 0}, {0, 0, 0},
                                        [&](MeshBuilder& b) {
                                            // Fore and hind wing, each on a darker rim, with bright spots.
                                            const glm::mat4 fore = At({0.2f * sx, 0, 0.08f}, {0, -25 * sx, 0});
                                            const glm::mat4 hind = At({0.14f * sx, 0, -0.1f}, {0, 20 * sx, 0});
                                            // The rim is wider than the wing by 0.02 but thinner
                                            // and 0.004 lower: its top lies at 0.006, under the
                                            // wing's 0.012, so from above it shows just round the
                                            // edge.
                                            b.Color(edge).Ellipsoid(fore * At({0, -0.004f, 0}), {0.21f, 0.01f, 0.15f});
                                            b.Color(wing).Ellipsoid(fore, {0.19f, 0.012f, 0.13f});
                                            b.Color(edge).Ellipsoid(hind * At({0, -0.004f, 0}), {0.14f, 0.01f, 0.13f});
                                            b.Color(wing).Ellipsoid(hind, {0.125f, 0.012f, 0.115f});
                                            b.Color(spot).Ellipsoid(fore * At({0.06f * sx, 0.01f, 0.02f}),
                                                                    {0.045f, 0.008f, 0.035f}, 8, 4);
                                            b.Color(spot).Ellipsoid(hind * At({0.03f * sx, 0.01f, -0.02f}),
                                                                    {0.035f, 0.008f, 0.03f}, 8, 4);
                                        });
        // Set before Animate, or the base pose would be a flat wing; the flap then swings about 22
        // degrees of lift, between 4 and 40 when idle.
        w.GetTransform().SetLocalEulerAngles({0, 0, 22 * sx});
        PartMotion flap;
        // Turning the axis round on the left makes a positive angle lift both wings.
        flap.axis = {0, 0, sx};
        flap.idleDegrees = 18.0f;
        flap.moveDegrees = 50.0f;
        flap.moveHoldDegrees = 15.0f;
        flap.idleFrequency = 2.0f;
        flap.moveFrequency = 3.0f;
        k.Animate(w, flap);
    }
}

void Bumblebee(Kit& k)
{
    const glm::vec4 yellow = k.Col("body"), black = k.Col("stripe"), wing = k.Col("wing");
    Engine::SceneObject& torso = k.Part("Body", {0, 0.2f, -0.03f}, {0, 0, 0}, [&](MeshBuilder& b) {
        // The mark limits the recolouring to the ellipsoid that follows, so it must be taken
        // first; sting, face and eyes come afterwards and keep their own colours.
        const std::size_t mark = b.Mark();
        b.Ellipsoid(glm::mat4(1.0f), {0.18f, 0.165f, 0.25f}, 16, 12);
        b.RecolorSince(mark, [&](const glm::vec3& p) {
            // Bands of 0.1 along z, counted from the tail at -0.25: z = -0.2 falls in band 0 and
            // is black, z = -0.1 in band 1 and is yellow, z = 0 in band 2 and is black again.
            const float band = std::floor((p.z + 0.25f) / 0.1f);
            return int(band) % 2 == 0 ? black : yellow;
        });
        b.Color(black).Cylinder(At({0, -0.01f, -0.24f}, {-95, 0, 0}), 0.03f, 0.0f, 0.07f, 6);
        b.Color(black).Ellipsoid(At({0, 0.0f, 0.25f}), {0.1f, 0.1f, 0.08f});
        b.Color(glm::vec4(0.95f, 0.95f, 0.95f, 1.0f));
        b.Ellipsoid(At({0.06f, 0.04f, 0.3f}), glm::vec3(0.022f), 8, 6);
        b.Ellipsoid(At({-0.06f, 0.04f, 0.3f}), glm::vec3(0.022f), 8, 6);
    });
    PartMotion hover;
    hover.shift = {0, 1, 0};
    hover.idleShift = 0.008f;
    hover.moveShift = 0.02f;
    hover.idleFrequency = 2.0f;
    hover.moveFrequency = 4.0f;
    k.Animate(torso, hover);
    k.Antenna({0.03f, 0.27f, 0.27f}, {{0, 0, 0}, {0.02f, 0.07f, 0.05f}, {0.05f, 0.1f, 0.12f}}, 0.008f, black, 8.0f,
              4.0f, 0.014f);
    k.Legs({{{0.08f, 0.1f, 0.08f}, 30.0f}, {{0.09f, 0.1f, -0.02f}, 0.0f}, {{0.08f, 0.1f, -0.12f}, -30.0f}},
           {{0, 0, 0}, {0.06f, -0.02f, 0}, {0.1f, -0.1f, 0}}, 0.016f, black, 2.0f, 12.0f);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        Engine::SceneObject& w = k.Part(side == 0 ? "WingR" : "WingL", {0.05f * sx, 0.35f, 0.03f}, {0, 0, 0},
                                        [&](MeshBuilder& b) {
                                            b.Color(wing).Ellipsoid(At({0.13f * sx, 0, -0.04f}, {0, 25 * sx, 0}),
                                                                    {0.14f, 0.008f, 0.075f}, 12, 4);
                                            b.Color(wing).Ellipsoid(At({0.09f * sx, -0.005f, -0.12f}, {0, 45 * sx, 0}),
                                                                    {0.09f, 0.008f, 0.05f}, 10, 4);
                                        },
                                        TranslucentMaterial("bee wing", true, 5));
        w.GetTransform().SetLocalEulerAngles({0, 0, 12 * sx});
        PartMotion buzz;
        buzz.axis = {0, 0, sx};
        buzz.idleDegrees = 20.0f;
        buzz.moveDegrees = 35.0f;
        buzz.idleFrequency = 12.0f;
        // Counted per moving cycle, not per second: with a moveCycle of 0.4 s, 6 beats a cycle
        // make 15 a second.
        buzz.moveFrequency = 6.0f;
        k.Animate(w, buzz);
    }
}

void Caterpillar(Kit& k)
{
    const glm::vec4 a = k.Col("body"), c = k.Col("bodyAlt"), head = k.Col("head"), dot = k.Col("dot"),
                    eye = k.Col("eye");
    const int segments = 6;
    for (int i = 0; i < segments; ++i) {
        // The head is the largest at 0.105; the others shrink from 0.089 for i = 1 to 0.065 for i
        // = 5. Placing the centre at r + 0.005 leaves each belly 0.005 above the ground.
        const float r = i == 0 ? 0.105f : 0.095f - 0.006f * float(i);
        // From 0.3 at the head to -0.29 at the tail. The step of 0.118 is less than two
        // neighbours' half lengths together (0.129 for the last pair), so the segments overlap.
        const float z = 0.3f - 0.118f * float(i);
        // The index in the name gives each segment a mesh of its own; under a common name all six
        // would show the head.
        Engine::SceneObject& part =
            k.Part("Segment" + std::to_string(i), {0, r + 0.005f, z}, {0, 0, 0}, [&](MeshBuilder& b) {
                b.Color(i == 0 ? head : (i % 2 == 0 ? a : c)).Ellipsoid(glm::mat4(1.0f), {r, r, r * 0.95f}, 14, 8);
                if (i == 0) {
                    b.Color(eye);
                    b.Ellipsoid(At({0.045f, 0.03f, 0.085f}), glm::vec3(0.022f), 8, 6);
                    b.Ellipsoid(At({-0.045f, 0.03f, 0.085f}), glm::vec3(0.022f), 8, 6);
                    b.Color(head * 0.6f);
                    b.Cylinder(At({0.04f, 0.07f, 0.02f}, {-25, 0, -20}), 0.01f, 0.006f, 0.09f, 5);
                    b.Cylinder(At({-0.04f, 0.07f, 0.02f}, {-25, 0, 20}), 0.01f, 0.006f, 0.09f, 5);
                } else {
                    b.Color(dot);
                    b.Ellipsoid(At({r * 0.8f, r * 0.35f, 0}), glm::vec3(0.02f), 6, 4);
                    b.Ellipsoid(At({-r * 0.8f, r * 0.35f, 0}), glm::vec3(0.02f), 6, 4);
                    b.Color(a * 0.55f);
                    b.Ellipsoid(At({r * 0.55f, -r * 0.85f, 0}), glm::vec3(0.022f), 6, 4);
                    b.Ellipsoid(At({-r * 0.55f, -r * 0.85f, 0}), glm::vec3(0.022f), 6, 4);
                }
            });
        PartMotion wave;
        wave.shift = {0, 1, 0};
        wave.idleShift = 0.012f;
        wave.moveShift = 0.05f;
        // Each segment runs 0.9 radians behind the one before it, so the hump travels from head to
        // tail.
        wave.phase = -float(i) * 0.9f;
        k.Animate(part, wave);
    }
}

void Beetle(Kit& k)
{
    const glm::vec4 shell = k.Col("shell"), shine = k.Col("shine"), dark = k.Col("dark");
    const glm::vec3 centre(0, 0.12f, -0.05f), radii(0.22f, 0.13f, 0.27f);
    Engine::SceneObject& back = k.Part("Shell", {0, 0, 0}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(shell).Ellipsoid(At(centre), radii, 18, 10);
        b.Color(dark).Ellipsoid(At(centre), {0.01f, radii.y + 0.004f, radii.z + 0.002f}, 6, 10);
        // Highlights that make the shell read as glossy under the single light.
        b.Color(shine);
        // The highlights are not mirrored: the longest lies front left, the next front right and a
        // small, duller one at the back left.
        SurfaceSpot(b, centre, radii, -0.6f, 0.42f, {0.035f, 0.01f, 0.11f});
        SurfaceSpot(b, centre, radii, 0.7f, 0.5f, {0.03f, 0.01f, 0.085f});
        b.Color(shine * 0.6f + shell * 0.4f);
        SurfaceSpot(b, centre, radii, -2.6f, 0.6f, {0.02f, 0.008f, 0.05f});
    });
    PartMotion breathe;
    breathe.shift = {0, 1, 0};
    breathe.idleShift = 0.004f;
    breathe.moveShift = 0.01f;
    breathe.moveFrequency = 2.0f;
    k.Animate(back, breathe);
    k.Part("Head", {0, 0.1f, 0.22f}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(dark).Ellipsoid(glm::mat4(1.0f), {0.15f, 0.085f, 0.08f});
        b.Color(dark).Ellipsoid(At({0, -0.02f, 0.08f}), {0.09f, 0.055f, 0.06f});
        b.Color(shell).Tube(glm::mat4(1.0f), {{0, 0.0f, 0.1f}, {0, 0.06f, 0.18f}, {0, 0.13f, 0.2f}},
                            {0.025f, 0.018f, 0.008f}, 6);
        b.Color(shine);
        b.Ellipsoid(At({0.06f, 0.01f, 0.11f}), glm::vec3(0.018f), 6, 4);
        b.Ellipsoid(At({-0.06f, 0.01f, 0.11f}), glm::vec3(0.018f), 6, 4);
    });
    k.Legs({{{0.12f, 0.07f, 0.12f}, 40.0f}, {{0.15f, 0.07f, -0.02f}, 0.0f}, {{0.13f, 0.07f, -0.16f}, -40.0f}},
           {{0, 0, 0}, {0.09f, 0.05f, 0}, {0.17f, -0.08f, 0}}, 0.02f, dark, 2.0f, 24.0f);
}

void Cockroach(Kit& k)
{
    const glm::vec4 body = k.Col("body"), shield = k.Col("shield"), dark = k.Col("dark");
    Engine::SceneObject& back = k.Part("Body", {0, 0.065f, -0.04f}, {0, 0, 0}, [&](MeshBuilder& b) {
        b.Color(body).Ellipsoid(glm::mat4(1.0f), {0.18f, 0.05f, 0.32f}, 18, 8);
        b.Color(dark).Ellipsoid(glm::mat4(1.0f), {0.008f, 0.054f, 0.3f}, 4, 8);
        b.Color(shield).Ellipsoid(At({0, 0.0f, 0.27f}), {0.14f, 0.045f, 0.09f});
        b.Color(dark).Ellipsoid(At({0, -0.01f, 0.36f}), {0.07f, 0.035f, 0.045f});
        b.Color(dark).Cylinder(At({0.06f, 0, -0.3f}, {-100, 0, 0}), 0.012f, 0.003f, 0.1f, 5);
        b.Color(dark).Cylinder(At({-0.06f, 0, -0.3f}, {-100, 0, 0}), 0.012f, 0.003f, 0.1f, 5);
    });
    PartMotion scurry;
    // Turns about the vertical, so the body wags from side to side by 3 degrees as it runs.
    // Antennae and legs are separate parts and do not wag with it.
    scurry.axis = {0, 1, 0};
    scurry.idleDegrees = 0.5f;
    scurry.moveDegrees = 3.0f;
    scurry.moveFrequency = 2.0f;
    k.Animate(back, scurry);
    k.Antenna({0.03f, 0.07f, 0.38f},
              {{0, 0, 0}, {0.04f, 0.04f, 0.12f}, {0.12f, 0.07f, 0.3f}, {0.24f, 0.06f, 0.46f}, {0.36f, 0.03f, 0.56f}},
              0.008f, dark, 9.0f, 16.0f);
    k.Legs({{{0.1f, 0.05f, 0.16f}, 45.0f}, {{0.13f, 0.05f, 0.0f}, -5.0f}, {{0.11f, 0.05f, -0.14f}, -45.0f}},
           {{0, 0, 0}, {0.12f, 0.05f, 0}, {0.26f, -0.05f, 0}, {0.34f, -0.06f, 0}}, 0.016f, dark, 2.0f, 30.0f);
}

// Width before the creature's scale; a kind with no case of its own gets 0.7.
float ShadowSize(CharacterType type)
{
    switch (type) {
    case CharacterType::SPIDER: return 0.85f;
    case CharacterType::BUTTERFLY: return 0.7f;
    case CharacterType::COCKROACH: return 0.8f;
    default: return 0.7f;
    }
}

// Tints the egg's spots after the kind that will hatch from it; board construction sets that kind after the
// template is built, so this looks each frame and changes only on a difference.
class EggTint : public Engine::Component {
public:
    Engine::Ref<Engine::MeshRenderer> spots;

protected:
    void Update(float) override
    {
        auto* egg = GetComponent<Game::Characters::Egg>();
        auto* renderer = spots.Get();
        if (!egg || !renderer) return;
        if (applied_ == int(egg->characterType)) return;
        applied_ = int(egg->characterType);
        // Writes into the material, which must therefore belong to this egg alone.
        renderer->material->color = CreatureColor(egg->characterType);
    }
    void Start() override { Update(0.0f); }

private:
    // No valid kind is negative, so the first look sets the colour.
    int applied_ = -1;
};

} // namespace

// Doubles as the palette's name in art.json and the prefix of the mesh names. The range is tested
// before the name is looked up. Callers read the result as a C string, so the name must end in a
// null and outlive the call.
const char* CreatureKey(CharacterType type)
{
    const int index = int(type);
    if (index < 0 || index >= Game::Characters::CHARACTER_TYPE_COUNT) Engine::Fail("Invalid CharacterType: ", index);
    return Game::Characters::CharacterTypeName(type).data();
}

glm::vec4 CreatureColor(CharacterType type)
{
    const Engine::Json& palette = ReadObject(ReadObject(ArtConfig(), "creatures", "config/art.json"),
                                             CreatureKey(type), "config/art.json");
    return ReadColor(palette, "egg", std::string("config/art.json creatures.") + CreatureKey(type));
}

// Adding a kind takes a function for its parts, a case here and a palette in art.json, plus a case
// in ShadowSize if 0.7 does not suit it. Call it once per root, as each call adds a new Visual and
// Shadow.
void BuildCreatureVisual(Engine::SceneObject& root, CharacterType type)
{
    Kit kit(root, type);
    switch (type) {
    case CharacterType::SNAIL: Snail(kit); break;
    case CharacterType::SPIDER: Spider(kit); break;
    case CharacterType::GRASSHOPPER: Grasshopper(kit); break;
    case CharacterType::LADYBUG: Ladybug(kit); break;
    case CharacterType::BUTTERFLY: Butterfly(kit); break;
    case CharacterType::BUMBLEBEE: Bumblebee(kit); break;
    case CharacterType::CATERPILLAR: Caterpillar(kit); break;
    case CharacterType::BEETLE: Beetle(kit); break;
    case CharacterType::COCKROACH: Cockroach(kit); break;
    default: Engine::Fail("Invalid CharacterType: ", int(type));
    }
    // The shadow is not under Visual, so the scale has to be worked in here: a spider's 0.85 at a
    // scale of 1.2 gives 1.02.
    AddShadow(root, ShadowSize(type) * kit.Poser().scale);
}

// An egg has no poser and no Kit: shell and spots get no part motions, and the spots have a
// renderer of their own so that they can be tinted apart from the shell.
void BuildEggVisual(Engine::SceneObject& root)
{
    const Engine::Json& egg = ReadObject(ArtConfig(), "egg", "config/art.json");
    const glm::vec4 shell = ReadColor(egg, "shell", "config/art.json egg");
    Engine::SceneObject* visual = root.CreateChild("Visual");
    auto* shellRenderer = visual->AddComponent<Engine::MeshRenderer>();
    shellRenderer->mesh = CachedMesh("egg/shell", [&] {
        MeshBuilder b("egg shell");
        b.Color(shell).Ellipsoid(At({0, 0.19f, 0}), {0.15f, 0.19f, 0.15f}, 16, 10);
        return b.Build();
    });
    shellRenderer->material = LitMaterial();
    auto* spotRenderer = visual->CreateChild("Spots")->AddComponent<Engine::MeshRenderer>();
    spotRenderer->mesh = CachedMesh("egg/spots", [] {
        MeshBuilder b("egg spots");
        // Must match the shell's centre and radii, or the spots would float or sink.
        const glm::vec3 centre(0, 0.19f, 0), radii(0.15f, 0.19f, 0.15f);
        const float spots[][2] = {{0.3f, 0.5f}, {2.2f, 0.6f}, {4.3f, 0.45f}, {1.2f, 1.2f},
                                  {3.3f, 1.3f}, {5.3f, 1.1f}, {0.8f, 1.9f}, {3.9f, 2.0f}};
        // White, so the colour seen comes from the material that EggTint sets.
        b.Color(glm::vec4(1.0f));
        for (const auto& s : spots) SurfaceSpot(b, centre, radii, s[0], s[1], {0.045f, 0.012f, 0.045f});
        return b.Build();
    });
    // Each egg its own material: its tint is its own.
    spotRenderer->material = std::make_shared<Engine::Material>(*LitMaterial());
    // Sits on the root because it looks for the Egg component on its own object.
    auto* tint = root.AddComponent<EggTint>();
    tint->spots = spotRenderer;
    AddShadow(root, 0.55f);
}

} // namespace App::Art
