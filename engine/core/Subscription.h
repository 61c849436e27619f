#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// Ends a registration (a hook, a log listener) when it goes or is assigned over, so that whoever
// holds it never has to remember an id.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    bool active() const { return cancel_ != nullptr; }
    void Cancel() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

  private:
    std::function<void()> cancel_;
};

// A callback that ends with its owner: once the owner is destroyed, calling it does nothing.
//     button->AddListener(OwnedBy(this, &Shop::Btn_Buy));
//     Tween::MoveLocal(...).OnComplete(OwnedBy(*this, [this] { Arrived(); }));
template <class Fn>
auto OwnedBy(const Object& owner, Fn fn) {
    return [token = owner.lifeToken(), fn = std::move(fn)](auto&&... args) {
        if (token->alive) fn(std::forward<decltype(args)>(args)...);
    };
}

template <class C, class... A>
auto OwnedBy(C* owner, void (C::*method)(A...)) {
    return [ref = Ref<C>(owner), method](A... args) {
        if (C* alive = ref.get()) (alive->*method)(std::forward<A>(args)...);
    };
}

}  // namespace engine
