/*
 * Keeps a Box2D body and its object's transform in step, along with settings that outlast the
 * body. Setters store a value in a member and also pass it on when a body exists, so that
 * CreateBody can build a body from the members. OnEnable makes the body; OnDisable and OnDestroy
 * take it away. FollowTransform carries a moved transform into the body before a step,
 * WriteTransform carries the body's pose back after it, and the pose saved by RememberPose tells
 * game code's moves from the body's own.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr float kPoseTolerance = 1e-5f;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    // Box2D recomputes the mass from the shapes when the type changes, so the mass that was set
    // has to be put back.
    ApplyMass();
    body_->SetAwake(type != RigidbodyType2D::Static);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity)) {
        Log::Warning(fmt::format("Rigidbody2D on {}: velocity is not a number, ignored", name()));
        return;
    }
    // Kept for a time without a body; while there is one, velocity() reads the body, where forces
    // and contacts change it.
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    // Box2D turns in radians: 180 degrees per second goes in as about 3.14 and comes back out as
    // 180.
    return body_ ? body_->GetAngularVelocity() / math::kDeg2Rad : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated comparison so that NaN fails here too, along with zero and negative
    // values.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning(fmt::format("Rigidbody2D on {}: mass {} is not positive, kept {}", name(), mass, mass_));
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::AddForce(Vector2 force) {
    // The last argument wakes a sleeping body, which would otherwise ignore the force.
    if (body_ && Finite(force)) body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPosition) {
    if (body_ && Finite(force) && Finite(worldPosition)) {
        body_->ApplyForce({force.x, force.y}, {worldPosition.x, worldPosition.y}, true);
    }
}

void Rigidbody2D::Sleep() {
    sleeping_ = true;
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    sleeping_ = false;
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    return body_ ? !body_->IsAwake() : sleeping_;
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    // Starts again from the shapes and their densities, so repeated calls do not scale a result
    // that was scaled before.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Box2D weighs by area; the game expects the mass it set, with the shape's own spread of inertia.
    const float centreSquared = b2Dot(data.center, data.center);
    const float inertiaAtCentre = data.I - data.mass * centreSquared;
    const float scale = data.mass > 0.0f ? mass_ / data.mass : 0.0f;
    data.mass = mass_;
    data.I = inertiaAtCentre > 0.0f ? inertiaAtCentre * scale + mass_ * centreSquared : 0.0f;
    body_->SetMassData(&data);
}

// Expects that there is no body yet, since body_ is overwritten unchecked. The definition has no
// place for the mass; ApplyMass puts that on the body.
void Rigidbody2D::CreateBody() {
    b2BodyDef def;
    def.type = ToBox2D(type_);
    const Vector3 position = transform().position();
    def.position.Set(position.x, position.y);
    def.angle = transform().rotationZ() * math::kDeg2Rad;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * math::kDeg2Rad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.awake = !sleeping_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = PhysicsWorld::Get().world().CreateBody(&def);
    // The body starts at the transform's pose, so the next FollowTransform sees no move.
    RememberPose();
}

void Rigidbody2D::DestroyBody() {
    // OnDestroy may come after OnDisable; the second call ends here.
    if (!body_) return;
    // A body switched off and on again starts at rest (break pieces are reused for every burst).
    velocity_ = {};
    angularVelocity_ = 0.0f;
    sleeping_ = false;
    PhysicsWorld::Get().RemoveBody(*this);  // detaches the colliders hanging on it first
    // Box2D frees the fixtures left on a body together with it, so colliders must have let go by
    // now.
    PhysicsWorld::Get().world().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::OnEnable() {
    CreateBody();
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    DestroyBody();
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::RememberPose() {
    posePosition_ = transform().position().xy();
    poseRotation_ = transform().rotationZ();
}

void Rigidbody2D::FollowTransform() {
    if (!body_) return;
    const Vector2 position = transform().position().xy();
    const float rotation = transform().rotationZ();
    if (!Finite(position) || !std::isfinite(rotation)) return;
    // Without this test a resting body would be woken before each step and could not stay asleep.
    // Both differences must be small: a shift of 0.000005 is ignored, one of 0.001 moves the body.
    if (Vector2::Distance(position, posePosition_) <= kPoseTolerance &&
        std::abs(rotation - poseRotation_) <= kPoseTolerance) {
        return;
    }
    body_->SetTransform({position.x, position.y}, rotation * math::kDeg2Rad);
    // SetTransform alone does not wake a body.
    if (type_ != RigidbodyType2D::Static) body_->SetAwake(true);
    RememberPose();
}

void Rigidbody2D::WriteTransform() {
    // A sleeping body has not moved, so its object is left as it is.
    if (!body_ || type_ == RigidbodyType2D::Static || !body_->IsAwake()) return;
    Transform& t = transform();
    const b2Vec2 p = body_->GetPosition();
    t.SetPosition({p.x, p.y, t.position().z});
    if (!freezeRotation_) {
        const Transform* parent = t.parent();
        // The body's angle is in world terms: at 90 degrees under a parent turned by 30, the local
        // rotation is 60.
        t.localRotationZ = body_->GetAngle() / math::kDeg2Rad - (parent ? parent->rotationZ() : 0.0f);
    }
    // Otherwise the next FollowTransform would take this step's movement for a move by game code.
    RememberPose();
}

}  // namespace engine
