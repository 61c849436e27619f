#include "engine/physics/ContactTracker.h"

namespace engine {

std::vector<ContactEvent> ContactTracker::Update(std::map<Key, ContactPair> touching) {
    std::vector<ContactEvent> events;
    for (const auto& [key, pair] : current_) {
        if (!touching.contains(key)) events.push_back({ContactPhase::Exit, pair});
    }
    for (const auto& [key, pair] : touching) {
        events.push_back({current_.contains(key) ? ContactPhase::Stay : ContactPhase::Enter, pair});
    }
    current_ = std::move(touching);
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
