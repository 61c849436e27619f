/*
 * Converts between local and world values by recursing up the parent chain. World values are
 * worked out on each call and not cached, so a change to a parent shows at once in its children.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * math::kDeg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so that axis becomes 0 instead of infinity or NaN.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Scale, then rotation, then position, then the parent's turn. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scaled = Vector3::Scale(local, localScale);
    const Vector3 inParent = Rotate(scaled, localRotationZ) + localPosition;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, so the outermost parent comes first.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = Rotate(inParent - localPosition, -localRotationZ);
    return {SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y),
            SafeDivide(unrotated.z, localScale.z)};
}

// localPosition is already in the parent's space, so this object's own scale and rotation play no
// part.
Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

void Transform::SetLossyScale(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        localScale = world;
        return;
    }
    const Vector3 ps = p->lossyScale();
    localScale = {SafeDivide(world.x, ps.x), SafeDivide(world.y, ps.y), SafeDivide(world.z, ps.z)};
}

// A plain sum that is not wrapped: 270 under 180 gives 450.
float Transform::rotationZ() const {
    const Transform* p = parent();
    return p ? p->rotationZ() + localRotationZ : localRotationZ;
}

}  // namespace engine
