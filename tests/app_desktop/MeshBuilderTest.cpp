#include "app/art/MeshBuilder.h"

#include <gtest/gtest.h>

using namespace App::Art;

namespace {

// Every triangle must wind counter-clockwise seen from outside (its face normal agrees with its vertex normals),
// or back-face culling hides it and the light falls on the wrong side.
void ExpectOutwardWinding(const Engine::Mesh& mesh, const std::string& what)
{
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << what;
    int wrong = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-9f) continue;
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what;
}

TEST(MeshBuilder, EverySolidWindsOutwardEvenWhenPlacedByAMatrix)
{
    const glm::mat4 placements[] = {glm::mat4(1.0f), At({1, 2, 3}, {30, 45, 10}, {1, 2, 0.5f}),
                                    At({0, 0, 0}, {0, 0, 0}, {-1, 1, 1})};
    for (const auto& m : placements) {
        MeshBuilder b("test");
        b.Box(m, {1, 2, 3});
        ExpectOutwardWinding(*b.Build(), "box");
        b.RoundedSlab(m, {1, 0.3f, 1}, 0.05f);
        ExpectOutwardWinding(*b.Build(), "slab");
        b.Ellipsoid(m, {0.5f, 0.3f, 0.8f});
        ExpectOutwardWinding(*b.Build(), "ellipsoid");
        b.Cylinder(m, 0.3f, 0.1f, 1.0f);
        ExpectOutwardWinding(*b.Build(), "cylinder");
        b.Disc(m, 0.5f);
        ExpectOutwardWinding(*b.Build(), "disc");
        b.Ring(m, 0.3f, 0.5f);
        ExpectOutwardWinding(*b.Build(), "ring");
        b.Quad(m, {1, 2});
        ExpectOutwardWinding(*b.Build(), "quad");
        b.Tube(m, {{0, 0, 0}, {0, 0.5f, 0.2f}, {0.3f, 1, 0.4f}}, {0.1f, 0.1f, 0.05f});
        ExpectOutwardWinding(*b.Build(), "tube");
    }
}

TEST(MeshBuilder, BuildHandsOverTheMeshAndStartsAFreshOne)
{
    MeshBuilder b("parts");
    b.Color(glm::vec3(1, 0, 0)).Box(glm::mat4(1.0f), {1, 1, 1});
    auto first = b.Build();
    EXPECT_EQ(first->vertices.size(), 24u);
    EXPECT_EQ(first->vertices[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_GT(first->version, 0u);
    EXPECT_TRUE(b.Build()->vertices.empty());
}

} // namespace

// Faces wholly inside another solid go; every face that can show stays, whole.
TEST(MeshBuilder, RemoveHiddenFacesDropsOnlyWhatLiesInsideAnotherSolid)
{
    struct Case {
        const char* what;
        glm::vec3 innerAt, innerSize;
        std::size_t triangles; // outer box (12) plus what is left of the inner one
    };
    const Case cases[] = {
        {"wholly inside", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 12},
        {"poking out of the top: its top and sides stay", {0, 0.8f, 0}, {0.5f, 0.5f, 0.5f}, 12 + 10},
        {"its bottom on the outer top: kept", {0, 1.25f, 0}, {0.5f, 0.5f, 0.5f}, 12 + 12},
        {"far away", {5, 0, 0}, {0.5f, 0.5f, 0.5f}, 12 + 12},
    };
    for (const Case& c : cases) {
        MeshBuilder b("test");
        b.Box(glm::mat4(1.0f), {2, 2, 2});
        b.Box(At(c.innerAt), c.innerSize);
        b.RemoveHiddenFaces();
        const auto mesh = b.Build();
        EXPECT_EQ(mesh->indices.size() / 3, c.triangles) << c.what;
        for (std::uint32_t i : mesh->indices) ASSERT_LT(i, mesh->vertices.size()) << c.what;
        ExpectOutwardWinding(*mesh, c.what);
    }
    // A tuft sunk to its middle into a slab loses only its bottom cap (the ring that touches the slab's top stays);
    // the slab loses nothing.
    MeshBuilder b("tuft");
    b.Box(glm::mat4(1.0f), {1, 0.4f, 1});
    b.Ellipsoid(At({0, 0.2f, 0}), {0.1f, 0.1f, 0.1f}, 6, 4);
    b.RemoveHiddenFaces();
    const auto mesh = b.Build();
    EXPECT_EQ(mesh->indices.size() / 3, 12u + 36u - 6u);
}
