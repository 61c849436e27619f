#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/TriggerOverlaps.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The one Box2D world. Each fixed step (after FixedUpdate) it moves bodies to where game code put
// their objects, steps, writes the bodies back to their objects and reports contacts. World units
// are the stage's: 1 unit is 100 reference pixels.
class PhysicsWorld {
  public:
    static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};

    static PhysicsWorld& Get();
    ~PhysicsWorld();

    // A scene may set its own; the engine's reset brings back the default.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    b2World& world() { return *world_; }
    void Step(float seconds);

    // Engine use (the components).
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    // Ends the collider's contacts with exit callbacks before its shape leaves the world.
    void RemoveCollider(Collider2D& collider);
    // The collider's shape leaves the world.
    void ShapeRemoved(Collider2D& collider);

    std::size_t contactCount() const { return contacts_.size(); }

  private:
    PhysicsWorld();
    void Reset();
    void Prepare();
    void WriteBack();
    void CollectTouching();
    // Takes the events over.
    void Dispatch(std::vector<ContactEvent>& events);
    void Deliver(const ContactEvent& event);

    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;  // in creation order
    ContactTracker contacts_;
    TriggerOverlaps triggers_;
    // Filled each step, kept for their room.
    ContactTracker::Touching collisions_;
    ContactTracker::Touching triggerPairs_;
    ContactTracker::Touching touching_;
    std::vector<ContactEvent> pending_;  // delivered from pendingAt_ on
    std::size_t pendingAt_ = 0;
    bool dispatching_ = false;
    bool removedWhileDispatching_ = false;
};

}  // namespace engine
