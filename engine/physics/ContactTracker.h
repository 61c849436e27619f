#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

enum class ContactKind { Trigger, Collision };
enum class ContactPhase { Enter, Stay, Exit };

// Two colliders touching after a step; `first` is the one created earlier.
struct ContactPair {
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    ContactKind kind = ContactKind::Collision;
    Vector2 relativeVelocity;  // second's velocity seen from first
    std::vector<Vector2> points;
};

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    ContactPair pair;
};

// Turns the pairs touching after each step into enter, stay and exit events. Pairs are keyed by the
// colliders' creation numbers, so the order of events never depends on memory or hash order.
class ContactTracker {
  public:
    // Creation numbers of the two colliders, then the kind: a collider turned into a trigger while
    // touching ends its collision and starts a trigger contact.
    using Key = std::tuple<int, int, ContactKind>;
    static Key KeyOf(const ContactPair& pair);
    // The pair as the two colliders' bodies move now.
    static ContactPair MakePair(Collider2D& a, Collider2D& b, ContactKind kind);
    // The pairs touching after a step, in any order; a key met twice counts once (the first).
    using Touching = std::vector<std::pair<Key, ContactPair>>;
    static bool InKeyOrder(const Touching::value_type& a, const Touching::value_type& b);

    // Exits first (a foot leaving one block and landing on the next ends standing on the old one
    // before it starts on the new one), then enters and stays, each in key order. Takes the pairs
    // over and hands back an emptied list to fill next time, so a step makes no new lists.
    std::vector<ContactEvent>& Update(Touching& touching);
    // Ends every contact of a collider that is going away.
    std::vector<ContactEvent> Remove(int serial);
    bool Contains(const Key& key) const;
    void Clear() { current_.clear(); }
    std::size_t size() const { return current_.size(); }

  private:
    Touching current_;  // sorted by key
    std::vector<ContactEvent> events_;
};

}  // namespace engine
