#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Collision2D.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Vector2 VelocityOf(const Collider2D& collider) {
    const b2Vec2 v = collider.fixture()->GetBody()->GetLinearVelocity();
    return {v.x, v.y};
}

void DeliverTo(Collider2D& own, Collider2D& other, const ContactEvent& event, Vector2 relativeVelocity) {
    GameObject* object = own.gameObject();
    if (!object || !object->alive()) return;
    const bool trigger = event.pair.kind == ContactKind::Trigger;
    // Only a collision carries its contact points; a trigger (most contacts) makes no copy of them.
    std::optional<Collision2D> collision;
    if (!trigger)
        collision.emplace(Collision2D{&other, &own, other.gameObject(), relativeVelocity, event.pair.points});
    // By index over the components there were: a callback may add components to this object.
    const auto& components = object->components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* receiver = components[i].get();
        if (!receiver->hearsContacts() || !receiver->alive()) continue;
        switch (event.phase) {
            case ContactPhase::Enter:
                trigger ? receiver->OnTriggerEnter2D(other) : receiver->OnCollisionEnter2D(*collision);
                break;
            case ContactPhase::Stay:
                trigger ? receiver->OnTriggerStay2D(other) : receiver->OnCollisionStay2D(*collision);
                break;
            case ContactPhase::Exit:
                trigger ? receiver->OnTriggerExit2D(other) : receiver->OnCollisionExit2D(*collision);
                break;
        }
    }
}

// Box2D would test every sensor pair again at each step, before anything moves; the trigger pass
// does that after the step for every pair the game hears, so Box2D keeps only the pairs that push.
class SolidPairsOnly final : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
    }
};

std::unique_ptr<b2World> MakeWorld(Vector2 gravity) {
    static SolidPairsOnly filter;
    auto world = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
    world->SetContactFilter(&filter);
    return world;
}

Vector2& Gravity() {
    static Vector2 gravity = PhysicsWorld::kDefaultGravity;
    return gravity;
}

}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const ContactPair& pair) {
    return {pair.first->serial(), pair.second->serial(), pair.kind};
}

ContactPair ContactTracker::MakePair(Collider2D& a, Collider2D& b, ContactKind kind) {
    ContactPair pair;
    pair.first = a.serial() < b.serial() ? &a : &b;
    pair.second = pair.first == &a ? &b : &a;
    pair.kind = kind;
    pair.relativeVelocity = VelocityOf(*pair.second) - VelocityOf(*pair.first);
    return pair;
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() : world_(MakeWorld(Gravity())) {
    Engine::AddHook(FramePhase::FixedStep, [] { Get().Step(Time::fixedDeltaTime()); });
    Engine::AddResetHook([] { Get().Reset(); });
}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() {
    return Gravity();
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    Gravity() = gravity;
    Get().world_->SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::Reset() {
    // The engine has destroyed every object by now, so no body or collider is left to point at the
    // old world.
    bodies_.clear();
    colliders_.clear();
    contacts_.Clear();
    pending_.clear();
    pendingAt_ = 0;
    collisions_.clear();
    triggerPairs_.clear();
    touching_.clear();
    triggers_.Clear();
    Gravity() = kDefaultGravity;
    world_ = MakeWorld(Gravity());
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
    // Colliders on its object and below it may now belong to it; nothing else can change hands.
    for (Collider2D* collider : colliders_) {
        for (const GameObject* o = collider->gameObject(); o; o = o->parent()) {
            if (o != body.gameObject()) continue;
            collider->MarkDirty();
            break;
        }
    }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    for (Collider2D* collider : colliders_) {
        if (collider->attachedRigidbody() == &body) collider->Detach();
    }
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    const auto at =
        std::upper_bound(colliders_.begin(), colliders_.end(), &collider,
                         [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
    colliders_.insert(at, &collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    collider.Detach();
    if (dispatching_) removedWhileDispatching_ = true;
    std::vector<ContactEvent> ended = contacts_.Remove(collider.serial());
    Dispatch(ended);
}

void PhysicsWorld::ShapeRemoved(Collider2D& collider) {
    triggers_.Forget(collider);
}

void PhysicsWorld::Prepare() {
    for (Rigidbody2D* body : bodies_)
        body->FollowTransform();
    for (Collider2D* collider : colliders_) {
        collider->FollowTransform();
        if (collider->needsRebuild()) collider->Rebuild();
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* body : bodies_)
        body->WriteTransform();
}

void PhysicsWorld::CollectTouching() {
    collisions_.clear();
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!contact->IsTouching() || a->IsSensor() || b->IsSensor()) continue;
        Collider2D* first = Collider2D::Of(*a);
        Collider2D* second = Collider2D::Of(*b);
        // A collider being destroyed leaves its contacts now, not when the frame ends.
        if (!first || !second || !first->alive() || !second->alive()) continue;
        ContactPair pair = ContactTracker::MakePair(*first, *second, ContactKind::Collision);
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            pair.points.emplace_back(manifold.points[i].x, manifold.points[i].y);
        }
        collisions_.emplace_back(ContactTracker::KeyOf(pair), std::move(pair));
    }
    // Both in key order, merged so that the tracker need not sort them.
    std::sort(collisions_.begin(), collisions_.end(), ContactTracker::InKeyOrder);
    triggerPairs_.clear();
    triggers_.Update(*world_, colliders_, triggerPairs_);
    touching_.clear();
    std::merge(std::make_move_iterator(collisions_.begin()), std::make_move_iterator(collisions_.end()),
               std::make_move_iterator(triggerPairs_.begin()), std::make_move_iterator(triggerPairs_.end()),
               std::back_inserter(touching_), ContactTracker::InKeyOrder);
}

void PhysicsWorld::Step(float seconds) {
    Prepare();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBack();
    CollectTouching();
    Dispatch(contacts_.Update(touching_));
}

void PhysicsWorld::Dispatch(std::vector<ContactEvent>& events) {
    if (pending_.empty()) {
        pending_.swap(events);
    } else {
        pending_.insert(pending_.end(), std::make_move_iterator(events.begin()),
                        std::make_move_iterator(events.end()));
    }
    // A callback that removes a collider adds its exits behind the events already waiting.
    if (dispatching_) return;
    dispatching_ = true;
    while (pendingAt_ < pending_.size()) {
        // Taken out first: delivering may add events and move the list.
        const ContactEvent event = std::move(pending_[pendingAt_++]);
        Deliver(event);
    }
    pending_.clear();
    pendingAt_ = 0;
    dispatching_ = false;
    removedWhileDispatching_ = false;
}

void PhysicsWorld::Deliver(const ContactEvent& event) {
    // An earlier callback in this step may have ended the contact already.
    if (event.phase != ContactPhase::Exit && removedWhileDispatching_ &&
        !contacts_.Contains(ContactTracker::KeyOf(event.pair))) {
        return;
    }
    DeliverTo(*event.pair.first, *event.pair.second, event, event.pair.relativeVelocity);
    DeliverTo(*event.pair.second, *event.pair.first, event, -event.pair.relativeVelocity);
}

}  // namespace engine
