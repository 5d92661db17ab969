/*
 * Converts between local and world poses by walking the parent chain on demand. Only local values
 * are stored, so moving a parent needs no update of its children, and each world query costs time
 * in proportion to the depth. World setters turn their argument into the parent's space before
 * storing it. Rotations are normalised after products to stop rounding errors from building up.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Transform* Transform::Parent() const
{
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::vec3 Transform::Position() const
{
    const Transform* parent = Parent();
    if (!parent) return localPosition_;
    return parent->TransformPoint(localPosition_);
}

void Transform::SetPosition(const glm::vec3& world)
{
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& world)
{
    const Transform* parent = Parent();
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space)
{
    glm::quat turn = EulerToQuaternion(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::SELF)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space)
{
    // The axis may have any length except zero, which cannot be normalised.
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::SELF)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * Rotation());
}

glm::mat4 Transform::LocalMatrix() const
{
    // Applied to a point from right to left: scale, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const
{
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    // Composed explicitly so that a zero scale (hidden objects) does not poison the result with NaNs.
    const Transform* parent = Parent();
    // Ancestors are undone first, then this level in reverse order. Unrotated, with position 10
    // and scale 2, world 16 gives (16 - 10) / 2 = 3.
    glm::vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    glm::vec3 p = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDivide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safeDivide(p.x, localScale_.x), safeDivide(p.y, localScale_.y), safeDivide(p.z, localScale_.z)};
}

glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees)
{
    glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::QuaternionToEuler(const glm::quat& qIn)
{
    // Inverse of EulerToQuaternion: R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]
    float sinX = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
    float x = std::asin(sinX);
    float y, z;
    // Within about 0.26 degrees of x = ±90, the y and z turns share an axis and cannot be told
    // apart, so z is set to 0 and y takes the whole turn.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        d = std::fmod(d, 360.0f);
        if (d < 0.0f) d += 360.0f;
        // Tiny negative noise such as -0.0001 has become 359.9999 by now and is shown as 0.
        if (d >= 359.9995f) d = 0.0f;
        return d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

} // namespace Engine
