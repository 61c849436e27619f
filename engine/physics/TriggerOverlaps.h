#pragma once

#include <vector>

#include "engine/physics/ContactTracker.h"

class b2World;

namespace engine {

class Collider2D;

// The trigger pairs overlapping after each step. Box2D pairs a sensor only with a body it simulates
// against, and tests it before the step moves anything; the stage needs a trigger on a kinematic or
// dynamic body to see bodiless cells where they are after the step. Pairs are kept from step to step
// and tested again only where a collider moved, was rebuilt, came or went, so a field at rest costs
// no shape tests.
class TriggerOverlaps {
  public:
    // After a step: `colliders` are all the world's, in creation order. Appends the overlapping pairs
    // of live colliders to `touching`, in key order.
    void Update(b2World& world, const std::vector<Collider2D*>& colliders,
                ContactTracker::Touching& touching);
    // The collider's shape leaves the world (rebuilt, detached or removed): its pairs go with it.
    void Forget(const Collider2D& collider);
    void Clear();
    std::size_t size() const { return pairs_.size(); }

  private:
    struct Pair {
        Collider2D* first;  // the one made first
        Collider2D* second;
    };
    static Pair Ordered(Collider2D& a, Collider2D& b);
    // The order pairs_ is kept in.
    static bool InOrder(const Pair& a, const Pair& b);
    bool Known(const Pair& pair) const;
    void FindNew(b2World& world, Collider2D& moved);

    std::vector<Pair> pairs_;  // in creation order of first, then second
    std::vector<Collider2D*> moved_;
    std::vector<Pair> found_;
};

}  // namespace engine
