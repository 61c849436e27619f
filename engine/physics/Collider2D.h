#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2PolygonShape;

namespace engine {

class Rigidbody2D;

// Base of the 2D collision shapes. A collider belongs to the nearest enabled Rigidbody2D on its
// object or a parent; without one it is static and follows its object's transform (the stage
// teleports its cells). Contacts are reported to every component of both objects.
class Collider2D : public Component {
  public:
    Collider2D();

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Null for a static collider without a body.
    Rigidbody2D* attachedRigidbody() const { return attached_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use (the physics world).
    int serial() const { return serial_; }
    b2Fixture* fixture() const { return fixture_; }
    // The collider a fixture was made for; null for a fixture of none.
    static Collider2D* Of(b2Fixture& fixture);
    bool needsRebuild() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    void Rebuild();
    void Detach();
    // A bodiless collider's static body follows the transform; a changed scale rebuilds the shape.
    void FollowTransform();
    // For the trigger pass, once after each step: whether its body moved, or its shape is new,
    // since the pass last asked.
    bool CheckMoved();
    bool moved() const { return moved_; }

  protected:
    // The shape in the frame of the body it hangs on: centred at `centre`, turned by `angle` radians,
    // with the object's world scale.
    virtual void BuildShape(b2PolygonShape& shape, Vector2 centre, float angle, Vector2 scale) const = 0;

  private:
    int serial_;
    Vector2 offset_;
    bool isTrigger_ = false;
    bool registered_ = false;
    bool dirty_ = true;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    b2Fixture* fixture_ = nullptr;
    Vector3 builtScale_;
    std::array<float, 4> checkedPose_{};  // position and turn of its body when last checked
    bool checked_ = false;
    bool moved_ = false;
};

}  // namespace engine
