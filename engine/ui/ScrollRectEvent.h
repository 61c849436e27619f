#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

// The value-changed event of scroll views and scroll bars. A listener may add or remove listeners,
// itself included, while it is being called.
template <class Value>
class ScrollRectEvent {
  public:
    using Listener = std::function<void(Value)>;

    // Heard as long as the event lives.
    void AddListener(Listener listener) {
        listeners_.emplace(nextId_++, Entry{std::move(listener), nullptr});
    }
    // Ends with its owner: not called, and dropped, once the owner is destroyed.
    void AddListener(const Object& owner, Listener listener) {
        listeners_.emplace(nextId_++, Entry{std::move(listener), owner.lifeToken()});
    }
    // Heard until the subscription goes; a subscription that outlives the event ends nothing.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const int id = nextId_++;
        listeners_.emplace(id, Entry{std::move(listener), nullptr});
        return Subscription([alive = std::weak_ptr<bool>(alive_), this, id] {
            if (alive.lock()) listeners_.erase(id);
        });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void Invoke(Value value) {
        std::erase_if(listeners_,
                      [](const auto& entry) { return entry.second.owner && !entry.second.owner->alive; });
        const auto listeners = listeners_;
        for (const auto& [id, entry] : listeners) {
            if (entry.owner && !entry.owner->alive) continue;
            entry.listener(value);
        }
    }

  private:
    struct Entry {
        Listener listener;
        std::shared_ptr<const Object::LifeToken> owner;  // null: lives as long as the event
    };
    std::map<int, Entry> listeners_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
