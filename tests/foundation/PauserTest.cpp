/*
 * Builds a small scene in a headless game and checks that pausing freezes one object with its
 * child while the rest of the scene runs on. The fixture starts the game and steps it two frames,
 * then each test drives the static Pause and Resume calls and steps further. Ticker counts show
 * whether scripts run, and the child's body shows whether physics runs. The list in
 * Pauser::targets outlives a scene, so it is emptied before each game starts.
 */
#include "foundation/Pauser.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class Ticker : public engine::Component {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BuildPausedScene(engine::Scene&) {
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<Pauser>();
    group->AddComponent<Ticker>();
    GameObject* faller = GameObject::Create("Faller", group);
    faller->AddComponent<Ticker>();
    auto* body = faller->AddComponent<engine::Rigidbody2D>();
    // With gravity off, the set velocity is what moves the body, so a change in x tells running
    // physics from paused physics.
    body->SetGravityScale(0.0f);
    body->SetVelocity({2.0f, 0.0f});
    faller->AddComponent<engine::BoxCollider2D>();
    GameObject::Create("Outside")->AddComponent<Ticker>();
}

class PauserTest : public testing::Test {
  protected:
    PauserTest()
        : game({.scene = "Paused",
                .registerScenes = [] { engine::SceneManager::RegisterScene("Paused", BuildPausedScene); }}) {
        game.Step(2);
    }
    static Ticker* TickerOf(const char* name) { return GameObject::Find(name)->GetComponent<Ticker>(); }
    static engine::Rigidbody2D* Body() {
        return GameObject::Find("Faller")->GetComponent<engine::Rigidbody2D>();
    }

    // The list lives for the process; start each test with none from earlier scenes.
    bool cleared = [] {
        Pauser::targets.clear();
        return true;
    }();
    // Must stay declared after cleared: members initialise in declaration order, and clearing
    // later would also drop the entry of this game's own Pauser.
    engine::testing::HeadlessGame game;
};

TEST_F(PauserTest, PauseStopsTheSubtreeAndResumeBringsItBackAsItWas) {
    ASSERT_EQ(Pauser::targets.size(), 1u);
    Pauser::Pause();
    const int groupTicks = TickerOf("Group")->ticks;
    const int outsideTicks = TickerOf("Outside")->ticks;
    const float x = GameObject::Find("Faller")->transform().position().x;
    game.Step(30);
    EXPECT_EQ(TickerOf("Group")->ticks, groupTicks);
    // One number serves both objects, as their Tickers enter the scene together and must stop in
    // the same frame.
    EXPECT_EQ(TickerOf("Faller")->ticks, groupTicks);
    EXPECT_GT(TickerOf("Outside")->ticks, outsideTicks) << "only the subtree pauses";
    EXPECT_TRUE(Body()->IsSleeping());
    EXPECT_FLOAT_EQ(GameObject::Find("Faller")->transform().position().x, x);

    Pauser::Pause();  // already paused: what it remembered stays
    Pauser::Resume();
    EXPECT_FALSE(Body()->IsSleeping());
    EXPECT_FLOAT_EQ(Body()->velocity().x, 2.0f);
    game.Step(30);
    EXPECT_GT(TickerOf("Group")->ticks, groupTicks);
    EXPECT_GT(GameObject::Find("Faller")->transform().position().x, x);
    EXPECT_TRUE(GameObject::Find("Group")->GetComponent<Pauser>()->pauseBehavs.empty());
}

TEST_F(PauserTest, PausersOfDestroyedObjectsArePassedOver) {
    // Destroying the group takes Faller with it, so only Outside is looked up afterwards.
    GameObject::Destroy(GameObject::Find("Group"));
    game.Step();
    EXPECT_EQ(Pauser::targets.size(), 1u) << "the entry stays";
    Pauser::Pause();
    Pauser::Resume();
    game.Step();
    EXPECT_GT(TickerOf("Outside")->ticks, 0);
}

}  // namespace
