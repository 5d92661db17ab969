#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class SceneObject;

enum class Space { WORLD, SELF };

// Position, rotation and scale of a scene object relative to its parent. World values follow the parent chain.
// Euler angles are in degrees and apply z first, then x, then y (so yaw is the outermost turn).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    // World scale as the product of the scales up the chain (rotation ignored, as there is no skew in the game).
    glm::vec3 LossyScale() const;

    glm::vec3 EulerAngles() const { return QuaternionToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
    glm::vec3 LocalEulerAngles() const { return QuaternionToEuler(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

    // Turns by Euler angles (degrees) about the world axes or the object's own axes.
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::SELF);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::SELF);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    static glm::quat EulerToQuaternion(const glm::vec3& degrees);
    // Angles in [0, 360), as an editor shows them.
    static glm::vec3 QuaternionToEuler(const glm::quat& q);

private:
    SceneObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

} // namespace Engine
