#pragma once

#include <functional>
#include <map>
#include <utility>

namespace engine {

// The value-changed event of scroll views and scroll bars. A listener may add or remove listeners,
// itself included, while it is being called.
template <class Value>
class ScrollRectEvent {
  public:
    using Listener = std::function<void(Value)>;

    int AddListener(Listener listener) {
        listeners_.emplace(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveListener(int id) { listeners_.erase(id); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void Invoke(Value value) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            listener(value);
    }

  private:
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
