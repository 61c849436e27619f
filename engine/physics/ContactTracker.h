#pragma once

#include <map>
#include <tuple>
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

    // Exits first (a foot leaving one block and landing on the next ends standing on the old one
    // before it starts on the new one), then enters and stays, each in key order.
    std::vector<ContactEvent> Update(std::map<Key, ContactPair> touching);
    // Ends every contact of a collider that is going away.
    std::vector<ContactEvent> Remove(int serial);
    bool Contains(const Key& key) const { return current_.contains(key); }
    void Clear() { current_.clear(); }
    std::size_t size() const { return current_.size(); }

  private:
    std::map<Key, ContactPair> current_;
};

}  // namespace engine
