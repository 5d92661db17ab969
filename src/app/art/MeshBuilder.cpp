/*
 * Collects simple shapes into one indexed triangle mesh. Each shape takes a matrix, sets the
 * winding flip for it, appends vertices through Add and joins them through Triangle; boxes and
 * ellipsoids are also recorded as solids. RemoveHiddenFaces uses those records to drop triangles
 * buried in another solid, so it belongs after the last shape and before Build. Build hands the
 * mesh over and leaves the builder with an empty one.
 */
#include "app/art/MeshBuilder.h"

#include "engine/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace App::Art {

namespace {
constexpr float PI = 3.14159265358979f;
// The inverse transpose keeps normals perpendicular to their surface under uneven scaling. The
// matrix must be invertible, so no axis may be scaled by 0.
glm::mat3 NormalMatrix(const glm::mat4& m) { return glm::transpose(glm::inverse(glm::mat3(m))); }
} // namespace

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }
glm::mat4 At(const glm::vec3& position, const glm::vec3& eulerDegrees)
{
    return At(position) * glm::mat4_cast(Engine::Transform::EulerToQuaternion(eulerDegrees));
}
// A point is scaled first, then rotated, then moved. In a product At(A) * At(B), B is placed
// within A's frame.
glm::mat4 At(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale)
{
    return glm::scale(At(position, eulerDegrees), scale);
}

// Works on convex solids only, since a point counts as inside when it is behind every face plane.
// Triangles of other shapes can be removed but never hide anything. The solids are forgotten
// afterwards, so they do not hide shapes added later.
void MeshBuilder::RemoveHiddenFaces()
{
    const auto& vertices = mesh_->vertices;
    const auto& indices = mesh_->indices;
    // Each solid as the planes of its faces, normals outwards, with its bounds for a quick first test.
    struct Hull {
        std::vector<glm::vec4> planes;
        glm::vec3 low{1e30f}, high{-1e30f};
    };
    constexpr float INSIDE = 1e-4f; // strictly inside: a face on another's surface stays
    std::vector<Hull> hulls(solids_.size());
    // The solid each triangle belongs to, or -1 for shapes that are not recorded, so that a solid
    // is not tested against itself.
    std::vector<int> owner(indices.size() / 3, -1);
    for (std::size_t s = 0; s < solids_.size(); ++s) {
        Hull& hull = hulls[s];
        glm::vec3 centre(0.0f);
        const std::size_t corners = solids_[s].endIndex - solids_[s].firstIndex;
        for (std::size_t i = solids_[s].firstIndex; i < solids_[s].endIndex; ++i) {
            const glm::vec3& p = vertices[indices[i]].position;
            hull.low = glm::min(hull.low, p);
            hull.high = glm::max(hull.high, p);
            // The mean of all triangle corners, which lies within a convex solid and so tells
            // inside from outside below.
            centre += p / float(corners);
        }
        for (std::size_t i = solids_[s].firstIndex; i + 2 < solids_[s].endIndex; i += 3) {
            owner[i / 3] = int(s);
            const glm::vec3 &a = vertices[indices[i]].position, &b = vertices[indices[i + 1]].position,
                            &c = vertices[indices[i + 2]].position;
            glm::vec3 n = glm::cross(b - a, c - a);
            const float length = glm::length(n);
            // A triangle without area has no direction, and dividing by its length would spoil the
            // plane.
            if (length < 1e-9f) continue;
            n /= length;
            // Turned away from the centre, so the outward direction does not depend on the
            // winding, which mirrored shapes swap.
            if (glm::dot(n, centre - a) > 0.0f) n = -n;
            // For a unit box at the origin the +x face gives the plane (1, 0, 0, -0.5). A point at
            // x = 0.4 yields -0.1 and is behind it; one at x = 0.5 yields 0 and stays outside.
            hull.planes.emplace_back(n, -glm::dot(n, a));
        }
    }
    auto inside = [&](const Hull& hull, const glm::vec3& p) {
        if (glm::any(glm::lessThan(p, hull.low)) || glm::any(glm::greaterThan(p, hull.high))) return false;
        for (const glm::vec4& plane : hull.planes)
            if (glm::dot(glm::vec3(plane), p) + plane.w > -INSIDE) return false;
        return true;
    };
    std::vector<std::uint32_t> kept;
    kept.reserve(indices.size());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        bool hidden = false;
        for (std::size_t s = 0; s < hulls.size() && !hidden; ++s) {
            // Fewer than four planes cannot enclose a volume. A fully flattened solid has none at
            // all, and the plane test would then accept any point within its bounds.
            if (int(s) == owner[t / 3] || hulls[s].planes.size() < 4) continue;
            // All three corners must be in the same solid: being convex, it then holds the whole
            // triangle. One that sticks out, or spans two solids, is kept entire.
            hidden = inside(hulls[s], vertices[indices[t]].position) && inside(hulls[s], vertices[indices[t + 1]].position)
                && inside(hulls[s], vertices[indices[t + 2]].position);
        }
        if (!hidden) kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    // Keep only the vertices the remaining triangles use, in their order.
    std::vector<std::uint32_t> remap(vertices.size(), UINT32_MAX);
    std::vector<Engine::Vertex> used;
    for (std::uint32_t& i : kept) {
        // Vertices are renumbered at first use: kept indices 5, 7, 5 become 0, 1, 0, and vertices
        // 5 and 7 move to the front.
        if (remap[i] == UINT32_MAX) {
            remap[i] = std::uint32_t(used.size());
            used.push_back(vertices[i]);
        }
        i = remap[i];
    }
    mesh_->vertices = std::move(used);
    mesh_->indices = std::move(kept);
    // The recorded index ranges refer to the old list and mean nothing in the new one.
    solids_.clear();
}

std::uint32_t MeshBuilder::Add(const glm::mat4& m, const glm::mat3& n, const glm::vec3& p, const glm::vec3& normal,
                               const glm::vec2& uv)
{
    Engine::Vertex v;
    v.position = glm::vec3(m * glm::vec4(p, 1.0f));
    glm::vec3 nn = n * normal;
    // A zero normal cannot be normalised and would give NaN, so it falls back to straight up.
    v.normal = glm::length(nn) > 0.0f ? glm::normalize(nn) : glm::vec3(0, 1, 0);
    v.color = color_;
    v.uv = uv;
    mesh_->vertices.push_back(v);
    return static_cast<std::uint32_t>(mesh_->vertices.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // A mirroring matrix reverses the winding, and swapping two corners restores it. Each shape
    // must therefore set flip_ from its own matrix before its first triangle.
    if (flip_)
        mesh_->indices.insert(mesh_->indices.end(), {a, c, b});
    else
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
}

// The optional uvRects must hold six rectangles in the order +x, -x, +y, -y, +z, -z; null puts the
// whole texture on each face. Faces share no vertices, which keeps their normals flat and gives 24
// vertices in all.
void MeshBuilder::Box(const glm::mat4& m, const glm::vec3& size, const glm::vec4* uvRects)
{
    const glm::mat3 nm = NormalMatrix(m);
    flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::size_t firstIndex = mesh_->indices.size();
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 0; f < 6; ++f) {
        const glm::vec3 n = normals[f];
        // u runs along `u`, v along `v`; u x v = n keeps the winding counter-clockwise from outside.
        glm::vec3 u, v;
        if (n.y != 0.0f) {
            u = glm::vec3(1, 0, 0);
            v = glm::cross(n, u);
        } else {
            // On the side faces v runs downwards, so the first v of the rectangle lies along the
            // top edge.
            v = glm::vec3(0, -1, 0);
            u = glm::cross(v, n);
        }
        const glm::vec4 r = uvRects ? uvRects[f] : glm::vec4(0, 0, 1, 1);
        std::uint32_t idx[4];
        int k = 0;
        for (const auto& [su, sv] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
            glm::vec3 p = (n + u * su + v * sv) * h;
            glm::vec2 uv(su < 0 ? r.x : r.z, sv < 0 ? r.y : r.w);
            idx[k++] = Add(m, nm, p, n, uv);
        }
        Triangle(idx[0], idx[1], idx[2]);
        Triangle(idx[0], idx[2], idx[3]);
    }
    AddSolid(firstIndex);
}

void MeshBuilder::RoundedSlab(const glm::mat4& m, const glm::vec3& size, float bevel)
{
    // The core plus four bevelled strips on the top and the bottom edges.
    Box(m, {size.x, size.y - 2.0f * bevel, size.z});
    // Each end slab is inset by the bevel and half sunk into the core. For a size of 1 x 0.2 x 1
    // and a bevel of 0.02, the core is 0.16 high and the upper slab, 0.96 wide, spans y 0.06 to
    // 0.10. Twice the bevel must stay below each dimension. The sunken faces are ones
    // RemoveHiddenFaces can drop.
    const glm::vec3 inner = {size.x - 2.0f * bevel, bevel * 2.0f, size.z - 2.0f * bevel};
    Box(m * At({0, (size.y - bevel * 2.0f) * 0.5f, 0}), {inner.x, bevel * 2.0f, inner.z});
    Box(m * At({0, -(size.y - bevel * 2.0f) * 0.5f, 0}), {inner.x, bevel * 2.0f, inner.z});
}

void MeshBuilder::Ellipsoid(const glm::mat4& m, const glm::vec3& radii, int slices, int stacks)
{
    const glm::mat3 nm = NormalMatrix(m);
    flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::size_t firstIndex = mesh_->indices.size();
    const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (int i = 0; i <= stacks; ++i) {
        const float phi = PI * float(i) / float(stacks); // 0 at the top
        // The column at j = slices repeats the position of j = 0, because the seam needs both u =
        // 1 and u = 0. With 8 slices and 6 stacks that makes 63 vertices.
        for (int j = 0; j <= slices; ++j) {
            const float theta = 2.0f * PI * float(j) / float(slices);
            glm::vec3 unit(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
            // Dividing by the radii gives the true normal direction of an ellipsoid, which Add
            // then normalises; no radius may be 0.
            Add(m, nm, unit * radii, unit / radii, {float(j) / float(slices), float(i) / float(stacks)});
        }
    }
    const int row = slices + 1;
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            std::uint32_t a = base + std::uint32_t(i * row + j), b = a + 1, c = a + std::uint32_t(row), d = c + 1;
            // At the poles one edge of the square shrinks to a point, so the top and bottom rows
            // get a single triangle per slice.
            if (i != 0) Triangle(a, c, b);
            if (i != stacks - 1) Triangle(b, c, d);
        }
    AddSolid(firstIndex);
}

// Stands on the origin of its matrix and grows along +y instead of being centred. The height must
// not be 0.
void MeshBuilder::Cylinder(const glm::mat4& m, float radiusBottom, float radiusTop, float height, int slices)
{
    const glm::mat3 nm = NormalMatrix(m);
    flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    // Tilts the side normals to suit the taper: a wider bottom turns them up, a wider top turns
    // them down.
    const float slope = (radiusBottom - radiusTop) / height;
    for (int j = 0; j <= slices; ++j) {
        const float theta = 2.0f * PI * float(j) / float(slices);
        const glm::vec3 dir(std::sin(theta), 0.0f, std::cos(theta));
        const glm::vec3 normal = glm::normalize(dir + glm::vec3(0, slope, 0));
        Add(m, nm, dir * radiusBottom, normal, {float(j) / float(slices), 1});
        Add(m, nm, dir * radiusTop + glm::vec3(0, height, 0), normal, {float(j) / float(slices), 0});
    }
    for (int j = 0; j < slices; ++j) {
        std::uint32_t a = base + std::uint32_t(2 * j), b = a + 1, c = a + 2, d = a + 3;
        Triangle(a, c, b);
        Triangle(b, c, d);
    }
    // The caps bring their own vertices, so the rim stays a hard edge. A radius of 0 yields no
    // cap, which makes a cone.
    Disc(m * At({0, height, 0}), radiusTop, slices);
    Disc(m * At({0, 0, 0}, {180, 0, 0}), radiusBottom, slices);
}

void MeshBuilder::Disc(const glm::mat4& m, float radius, int slices)
{
    if (radius <= 0.0f) return;
    const glm::mat3 nm = NormalMatrix(m);
    flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::uint32_t centre = Add(m, nm, {0, 0, 0}, {0, 1, 0}, {0.5f, 0.5f});
    for (int j = 0; j <= slices; ++j) {
        const float theta = 2.0f * PI * float(j) / float(slices);
        const glm::vec3 dir(std::sin(theta), 0.0f, std::cos(theta));
        Add(m, nm, dir * radius, {0, 1, 0}, {0.5f + dir.x * 0.5f, 0.5f - dir.z * 0.5f});
    }
    // A fan around the centre; the repeated rim vertex at j = slices closes the last slice.
    for (int j = 0; j < slices; ++j) Triangle(centre, centre + 1 + std::uint32_t(j), centre + 2 + std::uint32_t(j));
}

void MeshBuilder::Ring(const glm::mat4& m, float innerRadius, float outerRadius, int slices)
{
    const glm::mat3 nm = NormalMatrix(m);
    flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (int j = 0; j <= slices; ++j) {
        const float theta = 2.0f * PI * float(j) / float(slices);
        const glm::vec3 dir(std::sin(theta), 0.0f, std::cos(theta));
        Add(m, nm, dir * innerRadius, {0, 1, 0}, {float(j) / float(slices), 0});
        Add(m, nm, dir * outerRadius, {0, 1, 0}, {float(j) / float(slices), 1});
    }
    for (int j = 0; j < slices; ++j) {
        std::uint32_t a = base + std::uint32_t(2 * j), b = a + 1, c = a + 2, d = a + 3;
        Triangle(a, b, c);
        Triangle(b, d, c);
    }
}

// Lies in the XZ plane facing +y. The rectangle's x and y belong to the -x, -z corner, its z and w
// to the +x, +z corner.
void MeshBuilder::Quad(const glm::mat4& m, const glm::vec2& size, const glm::vec4& r)
{
    const glm::mat3 nm = NormalMatrix(m);
    flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
    const glm::vec2 h = size * 0.5f;
    std::uint32_t a = Add(m, nm, {-h.x, 0, -h.y}, {0, 1, 0}, {r.x, r.y});
    std::uint32_t b = Add(m, nm, {h.x, 0, -h.y}, {0, 1, 0}, {r.z, r.y});
    std::uint32_t c = Add(m, nm, {h.x, 0, h.y}, {0, 1, 0}, {r.z, r.w});
    std::uint32_t d = Add(m, nm, {-h.x, 0, h.y}, {0, 1, 0}, {r.x, r.w});
    Triangle(a, c, b);
    Triangle(a, d, c);
}

// The tube is open at both ends. It needs a radius for every path point, and neighbouring points
// must differ, or the direction between them cannot be normalised.
void MeshBuilder::Tube(const glm::mat4& m, const std::vector<glm::vec3>& path, const std::vector<float>& radii,
                       int sides)
{
    if (path.size() < 2) return;
    const glm::mat3 nm = NormalMatrix(m);
    flip_ = glm::determinant(glm::mat3(m)) < 0.0f;
    const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    glm::vec3 reference(0, 1, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        glm::vec3 tangent = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
        tangent = glm::normalize(tangent);
        // Within about 18 degrees of the tangent the cross product becomes unreliable, as for a
        // path that starts straight up, so the x axis takes over.
        if (std::abs(glm::dot(tangent, reference)) > 0.95f) reference = glm::vec3(1, 0, 0);
        const glm::vec3 side = glm::normalize(glm::cross(tangent, reference));
        const glm::vec3 up = glm::cross(side, tangent);
        // Passing this ring's up direction on to the next keeps the rings aligned, so the tube
        // does not twist along a bend.
        reference = up;
        for (int s = 0; s <= sides; ++s) {
            const float a = 2.0f * PI * float(s) / float(sides);
            const glm::vec3 dir = side * std::cos(a) + up * std::sin(a);
            Add(m, nm, path[i] + dir * radii[i], dir, {float(s) / float(sides), float(i) / float(path.size() - 1)});
        }
    }
    const int row = sides + 1;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        for (int s = 0; s < sides; ++s) {
            std::uint32_t a = base + std::uint32_t(int(i) * row + s), b = a + 1, c = a + std::uint32_t(row), d = c + 1;
            Triangle(a, c, b);
            Triangle(b, c, d);
        }
}

std::shared_ptr<Engine::Mesh> MeshBuilder::Build()
{
    mesh_->Touch();
    solids_.clear();
    auto built = mesh_;
    // A fresh mesh under the same name, so shapes added later cannot alter the one just returned.
    mesh_ = std::make_shared<Engine::Mesh>();
    mesh_->name = built->name;
    return built;
}

} // namespace App::Art
