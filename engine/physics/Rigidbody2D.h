#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A Box2D body that moves its object. Dynamic bodies fall and collide, kinematic ones move only as
// told (by velocity or by their transform), static ones stay. The type may change at any time.
// Its mass is 1 unless set, whatever the size of its colliders.
class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // The body's place in the world (its object's world position after each step).
    Vector2 position() const;

    // Forces act for the next physics step only.
    void AddForce(Vector2 force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPosition);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine use (the physics world).
    b2Body* body() const { return body_; }
    // Before a step: a transform moved by game code teleports the body.
    void FollowTransform();
    // After a step: the object takes the body's place.
    void WriteTransform();
    // Colliders came or went: mass stays the one set.
    void ApplyMass();

  private:
    void CreateBody();
    void DestroyBody();
    void RememberPose();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool freezeRotation_ = false;
    bool sleeping_ = false;
    Vector2 velocity_;  // kept while there is no body
    float angularVelocity_ = 0.0f;
    b2Body* body_ = nullptr;
    Vector2 posePosition_;
    float poseRotation_ = 0.0f;
};

}  // namespace engine
