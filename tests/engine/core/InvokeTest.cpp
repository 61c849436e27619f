/*
 * Checks calls scheduled by method name: they fire after a delay in scaled time, once or at a
 * rate, and can be cancelled by name or all together for one component. A destroyed owner silences
 * its calls, while a deactivated one does not. The delays are counted in frames of a sixtieth of a
 * second.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

class Timer : public engine::Component {
  public:
    // Invoke takes a string, so a method must be bound here to be found; binding inside the class
    // also lets the methods stay private.
    static void Methods(engine::MethodTable<Timer>& table) {
        table.Bind("Hide", &Timer::Hide);
        table.Bind("Tick", &Timer::Tick);
    }
    int hidden = 0;
    int ticks = 0;

  private:
    void Hide() { ++hidden; }
    void Tick() { ++ticks; }
};

class Invokes : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        timer = engine::GameObject::Create("notice")->AddComponent<Timer>();
    }
    Timer* timer = nullptr;
};

TEST_F(Invokes, FiresOnceAfterItsScaledDelay) {
    timer->Invoke("Hide", 1.0f);
    EXPECT_TRUE(timer->IsInvoking("Hide"));
    // 59 frames are about 0.983 seconds, just short of the delay. Two more give 61/60, past it
    // even with rounding.
    Frames(59);
    EXPECT_EQ(timer->hidden, 0);
    Frames(2);
    EXPECT_EQ(timer->hidden, 1);
    EXPECT_FALSE(timer->IsInvoking("Hide"));
    Frames(120);
    EXPECT_EQ(timer->hidden, 1);
}

TEST_F(Invokes, StandsStillAtTimeScaleZero) {
    timer->Invoke("Hide", 0.5f);
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(timer->hidden, 0);
    EXPECT_TRUE(timer->IsInvoking("Hide"));
    engine::Time::SetTimeScale(1.0f);
    // No time was counted at scale 0, so the full half second, 30 frames, still lies ahead; one
    // more allows for rounding.
    Frames(31);
    EXPECT_EQ(timer->hidden, 1);
}

TEST_F(Invokes, RepeatsAtItsRateUntilCancelled) {
    timer->InvokeRepeating("Tick", 0.0f, 0.5f);
    Frames(1);
    // With no delay the first tick falls in the first frame; the next two come at 0.5 and 1.0
    // seconds.
    EXPECT_EQ(timer->ticks, 1);
    Frames(60);  // one more second: two more ticks
    EXPECT_EQ(timer->ticks, 3);
    timer->CancelInvoke("Tick");
    Frames(60);
    EXPECT_EQ(timer->ticks, 3);
}

TEST_F(Invokes, CancelAllStopsOnlyThisComponentsCalls) {
    auto* other = engine::GameObject::Create("other")->AddComponent<Timer>();
    timer->Invoke("Hide", 0.1f);
    timer->Invoke("Tick", 0.1f);
    other->Invoke("Hide", 0.1f);
    timer->CancelInvoke();
    EXPECT_FALSE(timer->IsInvoking());
    // Ten frames are about 0.17 seconds, enough for a delay of 0.1.
    Frames(10);
    EXPECT_EQ(timer->hidden + timer->ticks, 0);
    EXPECT_EQ(other->hidden, 1);
}

TEST_F(Invokes, DestroyedOwnerIsNeverCalledAndDeactivatedOwnerStillIs) {
    auto* hiddenTimer = engine::GameObject::Create("inactive")->AddComponent<Timer>();
    timer->Invoke("Hide", 0.1f);
    hiddenTimer->Invoke("Hide", 0.1f);
    engine::GameObject::Destroy(timer->gameObject());
    hiddenTimer->gameObject()->SetActive(false);
    Frames(10);
    EXPECT_EQ(hiddenTimer->hidden, 1);
    EXPECT_EQ(engine::GameObject::Find("notice"), nullptr);
}

TEST_F(Invokes, UnknownNameIsLoggedAndIgnored) {
    timer->Invoke("Missing", 0.1f);
    EXPECT_FALSE(timer->IsInvoking("Missing"));
    EXPECT_TRUE(LoggedContaining("Missing"));
}

}  // namespace
