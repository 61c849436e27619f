/*
 * Keeps a Box2D fixture in line with its collider's settings and transform. Setters and OnEnable
 * only raise dirty_; before each step the physics world calls FollowTransform and then, if dirty,
 * Rebuild, which hangs the shape on the nearest enabled Rigidbody2D or on a static body of the
 * collider's own. Detach undoes both cases and starts every rebuild. After the step, CheckMoved
 * compares poses for the trigger pass.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kPoseTolerance = 1e-5f;
// Unity-like defaults that the stage was tuned with: a little friction, no bounce.
constexpr float kFriction = 0.4f;

// Serials start at 1 and only grow; the collider list and the contact keys are ordered by them.
int NextSerial() {
    static int serial = 0;
    return ++serial;
}

Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The nearest enabled body on this object or above it; disabled ones have no Box2D body.
Rigidbody2D* FindBody(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent()) {
        for (Rigidbody2D* body : o->GetComponents<Rigidbody2D>()) {
            if (body->body()) return body;
        }
    }
    return nullptr;
}

}  // namespace

Collider2D::Collider2D() : serial_(NextSerial()) {}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    offset_ = offset;
    dirty_ = true;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    dirty_ = true;
}

void Collider2D::OnEnable() {
    registered_ = true;
    dirty_ = true;
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    // OnDestroy comes through here too, so a collider already disabled is not removed twice.
    if (!registered_) return;
    registered_ = false;
    PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    OnDisable();
}

void Collider2D::Detach() {
    // Makes the next CheckMoved report a move even if the new shape lands exactly where the old
    // one was.
    checked_ = false;
    if (fixture_) {
        PhysicsWorld::Get().ShapeRemoved(*this);
        b2Body* body = fixture_->GetBody();
        body->DestroyFixture(fixture_);
        fixture_ = nullptr;
        // Box2D works out a body's mass again when a fixture goes or a dense one is added, so
        // ApplyMass follows both here and in Rebuild.
        if (attached_) attached_->ApplyMass();
    }
    if (ownBody_) {
        PhysicsWorld::Get().world().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    attached_ = nullptr;
    dirty_ = true;
}

void Collider2D::Rebuild() {
    Detach();
    // Detach raises the flag, so it is cleared after that call; the other way round the shape
    // would be rebuilt at every step.
    dirty_ = false;
    GameObject& object = *gameObject();
    Transform& t = object.transform();
    const Vector3 scale = t.lossyScale();
    builtScale_ = scale;
    const Vector3 where = t.position();
    if (!std::isfinite(where.x) || !std::isfinite(where.y) || !std::isfinite(scale.x) ||
        !std::isfinite(scale.y)) {
        Log::Warning(
            fmt::format("Collider2D on {}: its transform is not a number, left out of the world", name()));
        return;
    }
    attached_ = FindBody(object);

    b2Body* body = nullptr;
    Vector2 centre;
    float angle = 0.0f;
    if (attached_) {
        body = attached_->body();
        const Vector2 world = t.TransformPoint(Vector3(offset_)).xy();
        const b2Vec2 origin = body->GetPosition();
        // Into the body's frame: subtract its origin, then turn back by its angle. With the body
        // at (2, 0) turned 90 degrees, a world point (2, 1) becomes (1, 0).
        centre = Rotate(world - Vector2(origin.x, origin.y), -body->GetAngle());
        angle = t.rotationZ() * math::kDeg2Rad - body->GetAngle();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const Vector3 position = t.position();
        def.position.Set(position.x, position.y);
        def.angle = t.rotationZ() * math::kDeg2Rad;
        ownBody_ = PhysicsWorld::Get().world().CreateBody(&def);
        body = ownBody_;
        // The static body already carries the position and the turn, so only the scaled offset is
        // left and the angle stays 0.
        centre = {offset_.x * scale.x, offset_.y * scale.y};
    }

    b2PolygonShape shape;
    BuildShape(shape, centre, angle, scale.xy());
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = kFriction;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
    if (attached_) attached_->ApplyMass();
}

Collider2D* Collider2D::Of(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

void Collider2D::FollowTransform() {
    Transform& t = transform();
    // Scale is baked into the polygon, so moving the body cannot correct it.
    if (Vector3::Distance(t.lossyScale(), builtScale_) > kPoseTolerance) dirty_ = true;
    if (dirty_ || !ownBody_) return;
    const Vector3 position = t.position();
    const float angle = t.rotationZ() * math::kDeg2Rad;
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) return;
    const b2Vec2 now = ownBody_->GetPosition();
    if (std::abs(now.x - position.x) <= kPoseTolerance && std::abs(now.y - position.y) <= kPoseTolerance &&
        std::abs(ownBody_->GetAngle() - angle) <= kPoseTolerance) {
        return;
    }
    ownBody_->SetTransform({position.x, position.y}, angle);
}

bool Collider2D::CheckMoved() {
    const b2Transform& pose = fixture_->GetBody()->GetTransform();
    const std::array<float, 4> now{pose.p.x, pose.p.y, pose.q.s, pose.q.c};
    // Compared exactly, without tolerance, so even the smallest move counts. Needs a fixture,
    // since the pose is read from its body.
    moved_ = !checked_ || now != checkedPose_;
    checkedPose_ = now;
    checked_ = true;
    return moved_;
}

}  // namespace engine
