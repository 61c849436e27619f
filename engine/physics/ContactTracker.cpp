/*
 * Compares the pairs touching now with those kept from the step before and yields the events
 * between the two. Update keeps the new pairs for the next comparison; Remove takes a collider's
 * pairs out early, so the next Update does not end them again. Both leave current_ sorted, which
 * Contains needs for its binary search.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

bool ContactTracker::Contains(const Key& key) const {
    auto at = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const auto& entry, const Key& k) { return entry.first < k; });
    return at != current_.end() && at->first == key;
}

bool ContactTracker::InKeyOrder(const Touching::value_type& a, const Touching::value_type& b) {
    return a.first < b.first;
}

std::vector<ContactEvent>& ContactTracker::Update(Touching& touching) {
    // The physics world hands them over in key order; anyone else may not.
    if (!std::is_sorted(touching.begin(), touching.end(), InKeyOrder))
        std::stable_sort(touching.begin(), touching.end(), InKeyOrder);
    // Equal keys are neighbours by now, and the stable sort left the first one given in front.
    touching.erase(std::unique(touching.begin(), touching.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   touching.end());
    std::vector<ContactEvent>& events = events_;
    events.clear();
    // Both lists are in key order: one walk finds what ended, the other what began or stays.
    auto now = touching.begin();
    for (const auto& [key, pair] : current_) {
        while (now != touching.end() && now->first < key)
            ++now;
        // An exit carries the pair as stored at the last step it touched, with that step's
        // velocity and points.
        if (now == touching.end() || now->first != key) events.push_back({ContactPhase::Exit, pair});
    }
    auto before = current_.begin();
    // With 1-2 and 1-3 kept and 1-3 and 2-4 touching, the events are exit 1-2, stay 1-3, enter
    // 2-4.
    for (const auto& [key, pair] : touching) {
        while (before != current_.end() && before->first < key)
            ++before;
        const bool stays = before != current_.end() && before->first == key;
        events.push_back({stays ? ContactPhase::Stay : ContactPhase::Enter, pair});
    }
    current_.swap(touching);
    touching.clear();
    return events;
}

std::vector<ContactEvent> ContactTracker::Remove(int serial) {
    std::vector<ContactEvent> events;
    for (auto it = current_.begin(); it != current_.end();) {
        if (std::get<0>(it->first) != serial && std::get<1>(it->first) != serial) {
            ++it;
            continue;
        }
        events.push_back({ContactPhase::Exit, it->second});
        it = current_.erase(it);
    }
    return events;
}

}  // namespace engine
