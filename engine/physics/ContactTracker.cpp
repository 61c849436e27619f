#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

bool ContactTracker::Contains(const Key& key) const {
    auto at = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const auto& entry, const Key& k) { return entry.first < k; });
    return at != current_.end() && at->first == key;
}

std::vector<ContactEvent>& ContactTracker::Update(Touching& input) {
    // Keys are sorted with their places as ties, and the pairs moved once into that order.
    order_.clear();
    for (std::size_t i = 0; i < input.size(); ++i)
        order_.emplace_back(input[i].first, i);
    std::sort(order_.begin(), order_.end());
    Touching& touching = sorted_;
    touching.clear();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (i > 0 && order_[i].first == order_[i - 1].first) continue;
        touching.push_back(std::move(input[order_[i].second]));
    }
    input.clear();
    std::vector<ContactEvent>& events = events_;
    events.clear();
    // Both lists are in key order: one walk finds what ended, the other what began or stays.
    auto now = touching.begin();
    for (const auto& [key, pair] : current_) {
        while (now != touching.end() && now->first < key)
            ++now;
        if (now == touching.end() || now->first != key) events.push_back({ContactPhase::Exit, pair});
    }
    auto before = current_.begin();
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
