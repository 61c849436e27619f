/*
 * Checks that callbacks stop when whatever owns them goes. Three ways are covered: an event
 * listener tied to a component, a method wrapped by OwnedBy, and a log listener held by a
 * Subscription. Each test calls before and after the owner ends and compares what was heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/ui/ScrollRectEvent.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

using OwnedCallbacks = EngineTest;

class Listener : public engine::Component {
  public:
    std::vector<float> heard;
    void Heard(float value) { heard.push_back(value); }
};

TEST_F(OwnedCallbacks, AListenerEndsWithItsOwnerAndIsDropped) {
    engine::ScrollRectEvent<float> changed;
    auto* owner = engine::GameObject::Create("list")->AddComponent<Listener>();
    std::vector<float> forever;
    // The lambda keeps a raw pointer, which is usable just as long as the owner lives; passing the
    // owner as first argument is what ends the listener in time.
    changed.AddListener(*owner, [owner](float v) { owner->Heard(v); });
    // Has no owner, so it must hear all three values, including those sent after the other
    // listener ended.
    changed.AddListener([&](float v) { forever.push_back(v); });
    changed.Invoke(0.5f);
    engine::GameObject::Destroy(owner->gameObject());
    changed.Invoke(0.25f);
    EXPECT_EQ(forever, (std::vector<float>{0.5f, 0.25f}));
    Frames(1);  // the owner's memory is gone now: a call would read freed memory under the sanitizer
    changed.Invoke(0.125f);
    EXPECT_EQ(forever.size(), 3u);
}

TEST_F(OwnedCallbacks, OwnedByCallsAMethodOnlyWhileItsComponentLives) {
    auto* owner = engine::GameObject::Create("list")->AddComponent<Listener>();
    auto call = engine::OwnedBy(owner, &Listener::Heard);
    call(1.0f);
    EXPECT_EQ(owner->heard, std::vector<float>{1.0f});
    engine::GameObject::Destroy(owner);
    // The component is destroyed but not yet freed here; after the next frame it is. Both calls
    // must do nothing.
    call(2.0f);
    Frames(1);
    call(3.0f);
}

TEST_F(OwnedCallbacks, ASubscriptionEndsItsListenerWhenItGoes) {
    std::vector<std::string> heard;
    {
        engine::Subscription listening = engine::Log::Listen(
            [&](std::string_view text, std::string_view, engine::LogLevel) { heard.emplace_back(text); });
        engine::Log::Info("while subscribed");
        engine::Subscription moved = std::move(listening);
        // Moving hands the listener over: the source becomes inactive, and the line logged next is
        // heard once, through the new holder.
        EXPECT_FALSE(listening.active());
        engine::Log::Info("after the move");
    }
    engine::Log::Info("after it went");
    EXPECT_EQ(heard, (std::vector<std::string>{"while subscribed", "after the move"}));
}

}  // namespace
