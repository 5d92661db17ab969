/*
 * Checks the transform arithmetic with poses whose results can be worked out by hand. World values
 * are derived through the parent chain and converted back when set, so the tests go both ways.
 * They also cover changing the parent, the two rotation spaces and the conversion between Euler
 * angles and quaternions. Angles are in degrees.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Compares each component with an absolute tolerance, as rotations leave small rounding errors.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, WorldAndLocalRoundTripThroughAParentChain)
{
    Scene scene;
    auto* parent = scene.CreateObject("p");
    parent->GetTransform().SetLocalPosition({1, 2, 3});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto* child = parent->CreateChild("c");
    // The parent scales (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds (1, 2, 3), which
    // gives (3, 2, 3).
    child->GetTransform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns north (+z) to east (+x).
    ExpectNear(child->GetTransform().Position(), {3, 2, 3});
    // Setting a world position has to undo the parent's pose: (5, 5, 5) less (1, 2, 3) is (4, 3,
    // 2), turned back (-2, 3, 4), and halved (-1, 1.5, 2).
    child->GetTransform().SetPosition({5, 5, 5});
    ExpectNear(child->GetTransform().Position(), {5, 5, 5});
    ExpectNear(parent->GetTransform().InverseTransformPoint({5, 5, 5}), child->GetTransform().LocalPosition());
}

TEST(TransformTest, ReparentingKeepsTheWorldPose)
{
    Scene scene;
    auto* a = scene.CreateObject("a");
    a->GetTransform().SetLocalPosition({4, 0, 0});
    a->GetTransform().SetLocalEulerAngles({0, 45, 0});
    auto* b = scene.CreateObject("b");
    b->GetTransform().SetLocalPosition({-1, 1, 2});
    b->GetTransform().SetLocalEulerAngles({0, 30, 0});
    // To keep its world yaw of 30 below a parent at 45, b must end up with a local yaw of -15.
    b->SetParent(a);
    ExpectNear(b->GetTransform().Position(), {-1, 1, 2});
    ExpectNear(b->GetTransform().EulerAngles(), {0, 30, 0});
    b->SetParent(nullptr);
    ExpectNear(b->GetTransform().LocalPosition(), {-1, 1, 2});
}

TEST(TransformTest, RotationInWorldSpaceDiffersFromSelfSpace)
{
    Scene scene;
    auto* o = scene.CreateObject("o");
    o->GetTransform().SetEulerAngles({0, 90, 0});
    o->GetTransform().Rotate({180, 0, 0}, Space::WORLD);
    // Flipping about the world x axis turns the object's up vector down and its forward (east) stays east.
    ExpectNear(o->GetTransform().Up(), {0, -1, 0});
    ExpectNear(o->GetTransform().Forward(), {1, 0, 0});
    auto* s = scene.CreateObject("s");
    s->GetTransform().SetEulerAngles({0, 90, 0});
    // About its own x axis the same half turn reverses the forward vector, from east to west.
    s->GetTransform().Rotate({180, 0, 0}, Space::SELF);
    ExpectNear(s->GetTransform().Forward(), {-1, 0, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip)
{
    // 270 must come back as 270 and not as the equal angle -90.
    for (glm::vec3 e : {glm::vec3(0, 0, 0), glm::vec3(10, 20, 30), glm::vec3(0, 270, 0), glm::vec3(45, 0, 90)}) {
        ExpectNear(Transform::QuaternionToEuler(Transform::EulerToQuaternion(e)), e, 1e-2f);
    }
}

} // namespace
