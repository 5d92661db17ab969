#pragma once
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace App::Art {

// Accumulates simple solids into one mesh, each placed by a matrix and painted with the current vertex colour.
// Creatures, tiles, walls and markers are all made of these.
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) { mesh_->name = std::move(name); }

    MeshBuilder& Color(const glm::vec4& color)
    {
        color_ = color;
        return *this;
    }
    MeshBuilder& Color(const glm::vec3& color) { return Color(glm::vec4(color, 1.0f)); }

    // A box of the given size centred on the origin; uvRects (optional, six of them: +x, -x, +y, -y, +z, -z)
    // as (u0, v0, u1, v1).
    void Box(const glm::mat4& m, const glm::vec3& size, const glm::vec4* uvRects = nullptr);
    // A box whose top and bottom edges are bevelled inwards by `bevel`: reads rounder under the light.
    void RoundedSlab(const glm::mat4& m, const glm::vec3& size, float bevel);
    void Ellipsoid(const glm::mat4& m, const glm::vec3& radii, int slices = 14, int stacks = 8);
    // Along +y from 0 to height; capped ends.
    void Cylinder(const glm::mat4& m, float radiusBottom, float radiusTop, float height, int slices = 10);
    // A flat disc facing +y.
    void Disc(const glm::mat4& m, float radius, int slices = 20);
    // A flat ring facing +y.
    void Ring(const glm::mat4& m, float innerRadius, float outerRadius, int slices = 28);
    // A horizontal quad facing +y, uv 0..1 over it (v = 0 at -z).
    void Quad(const glm::mat4& m, const glm::vec2& size, const glm::vec4& uvRect = {0, 0, 1, 1});
    // A tube along a path of points with a radius at each point (ends closed).
    void Tube(const glm::mat4& m, const std::vector<glm::vec3>& path, const std::vector<float>& radii,
              int sides = 8);

    // Recolours the vertices added since a mark by their position in the mesh (stripes, bands).
    std::size_t Mark() const { return mesh_->vertices.size(); }
    template <typename Fn> void RecolorSince(std::size_t mark, Fn colorOf)
    {
        for (std::size_t i = mark; i < mesh_->vertices.size(); ++i)
            mesh_->vertices[i].color = colorOf(mesh_->vertices[i].position);
    }

    // Drops the triangles that lie wholly inside one of the boxes or ellipsoids added so far (another solid's
    // faces where the solids overlap, as tufts sunk into a hedge): nothing outside can ever see them, and a
    // software renderer pays for every triangle it is given. Vertices no triangle uses go too.
    void RemoveHiddenFaces();

    std::shared_ptr<Engine::Mesh> Build();

private:
    std::uint32_t Add(const glm::mat4& m, const glm::mat3& n, const glm::vec3& p, const glm::vec3& normal,
                      const glm::vec2& uv);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // A closed convex solid among the mesh's triangles [firstIndex, endIndex).
    struct Solid {
        std::size_t firstIndex, endIndex;
    };
    void AddSolid(std::size_t firstIndex) { solids_.push_back({firstIndex, mesh_->indices.size()}); }

    std::shared_ptr<Engine::Mesh> mesh_ = std::make_shared<Engine::Mesh>();
    std::vector<Solid> solids_;
    glm::vec4 color_{1.0f};
    // Mirroring placements turn the winding over; undo that so faces stay outward.
    bool flip_ = false;
};

// Matrix helpers for placing parts.
glm::mat4 At(const glm::vec3& position);
glm::mat4 At(const glm::vec3& position, const glm::vec3& eulerDegrees);
glm::mat4 At(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale);

} // namespace App::Art
