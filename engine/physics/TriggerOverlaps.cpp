/*
 * Holds the list of overlapping trigger pairs from step to step and reports it after each one.
 * Update collects the colliders that moved, drops pairs that came apart, lets FindNew search
 * around each moved collider, merges the finds into the list and passes on the pairs whose two
 * colliders are alive. The list stays sorted by InOrder, which both the search in Known and the
 * merge depend on. Pairs hold plain pointers, so Forget has to run before a collider or its
 * fixture goes away.
 */
#include "engine/physics/TriggerOverlaps.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

// Serial numbers, unlike addresses, give the same order on each run.
bool CreatedBefore(const Collider2D* a, const Collider2D* b) {
    return a->serial() < b->serial();
}

// A trigger and what it may touch: not its own body, and two colliders without bodies never meet.
bool MayMeet(const Collider2D& a, const Collider2D& b) {
    if (!a.isTrigger() && !b.isTrigger()) return false;
    if (a.fixture()->GetBody() == b.fixture()->GetBody()) return false;
    return a.attachedRigidbody() || b.attachedRigidbody();
}

// Child 0 is the whole of a circle, a polygon or a single edge. Both colliders need a fixture
// here.
bool TestFrom(const Collider2D& trigger, const Collider2D& other) {
    const b2Fixture* own = trigger.fixture();
    const b2Fixture* their = other.fixture();
    return b2TestOverlap(own->GetShape(), 0, their->GetShape(), 0, own->GetBody()->GetTransform(),
                         their->GetBody()->GetTransform());
}

// Tested from each trigger's side, as each trigger sees what it touches.
bool Overlap(const Collider2D& a, const Collider2D& b) {
    return (a.isTrigger() && TestFrom(a, b)) || (b.isTrigger() && TestFrom(b, a));
}

class OverlapQuery final : public b2QueryCallback {
  public:
    // The list is shared, so a new query wipes the results of the one before; clearing keeps its
    // memory.
    explicit OverlapQuery(std::vector<b2Fixture*>& into) : found(into) { found.clear(); }
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*>& found;
};

// Reused by every query, so that a step makes no new lists.
std::vector<b2Fixture*>& QueryScratch() {
    static std::vector<b2Fixture*> found;
    return found;
}

}  // namespace

TriggerOverlaps::Pair TriggerOverlaps::Ordered(Collider2D& a, Collider2D& b) {
    // Gives one form to a pair whichever side moved: serials 7 and 3 become (3, 7) from either
    // end.
    return CreatedBefore(&a, &b) ? Pair{&a, &b} : Pair{&b, &a};
}

bool TriggerOverlaps::InOrder(const Pair& a, const Pair& b) {
    if (a.first != b.first) return CreatedBefore(a.first, b.first);
    return CreatedBefore(a.second, b.second);
}

bool TriggerOverlaps::Known(const Pair& pair) const {
    // The search lands on the first pair not before this one, which may just be its neighbour,
    // hence the comparison below.
    const auto at = std::lower_bound(pairs_.begin(), pairs_.end(), pair, InOrder);
    return at != pairs_.end() && at->first == pair.first && at->second == pair.second;
}

void TriggerOverlaps::FindNew(b2World& world, Collider2D& moved) {
    OverlapQuery query(QueryScratch());
    // Boxes may be larger than their shapes, so this only yields candidates, the moved collider
    // among them; Overlap decides.
    world.QueryAABB(&query, moved.fixture()->GetAABB(0));
    for (b2Fixture* fixture : query.found) {
        Collider2D* other = Collider2D::Of(*fixture);
        if (!other || other == &moved || !other->alive() || !MayMeet(moved, *other)) continue;
        // Two that both moved: the one made first has looked for the other already.
        if (other->moved() && CreatedBefore(other, &moved)) continue;
        const Pair pair = Ordered(moved, *other);
        // Known looks in pairs_ and not in found_, so it could not catch a pair found twice within
        // one step; the check on moved() above does that.
        if (Known(pair) || !Overlap(moved, *other)) continue;
        found_.push_back(pair);
    }
}

void TriggerOverlaps::Update(b2World& world, const std::vector<Collider2D*>& colliders,
                             ContactTracker::Touching& touching) {
    moved_.clear();
    for (Collider2D* collider : colliders) {
        // All checks finish before any pair is judged, as the code below asks moved() of both
        // sides.
        if (collider->fixture() && collider->CheckMoved()) moved_.push_back(collider);
    }
    if (!moved_.empty()) {
        // A pair in which neither side moved stays without a shape test.
        std::erase_if(pairs_, [](const Pair& p) {
            return (p.first->moved() || p.second->moved()) && !Overlap(*p.first, *p.second);
        });
        found_.clear();
        for (Collider2D* collider : moved_) {
            if (collider->alive()) FindNew(world, *collider);
        }
        std::sort(found_.begin(), found_.end(), InOrder);
        // An index, because the insertion may move the storage. With 5 kept pairs and 2 found, the
        // merge joins [0, 5) and [5, 7).
        const auto middle = static_cast<std::ptrdiff_t>(pairs_.size());
        pairs_.insert(pairs_.end(), found_.begin(), found_.end());
        std::inplace_merge(pairs_.begin(), pairs_.begin() + middle, pairs_.end(), InOrder);
    }
    // Runs even when nothing moved: a standing overlap is reported again after each step.
    for (const Pair& p : pairs_) {
        // One being destroyed leaves its contacts now, not when the frame ends.
        if (!p.first->alive() || !p.second->alive()) continue;
        ContactPair pair = ContactTracker::MakePair(*p.first, *p.second, ContactKind::Trigger);
        touching.emplace_back(ContactTracker::KeyOf(pair), std::move(pair));
    }
}

void TriggerOverlaps::Forget(const Collider2D& collider) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

void TriggerOverlaps::Clear() {
    pairs_.clear();
    moved_.clear();
    found_.clear();
}

}  // namespace engine
