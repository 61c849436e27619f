#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// An object's place: local values relative to its parent, world values through the parent chain.
// Rotation is about z only, in degrees; world scale is the product of the chain's scales.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition;
    Vector3 localScale = Vector3::one();
    float localRotationZ = 0.0f;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    void SetLossyScale(Vector3 world);
    float rotationZ() const;

    // A point given in this object's local space, in world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

  private:
    GameObject& owner_;
};

}  // namespace engine
