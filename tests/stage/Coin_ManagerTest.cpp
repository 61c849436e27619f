/*
 * Checks a field coin from its drop to the counter: it pays the save once however often it is
 * reported, or is lost unpaid when it falls off the screen. Drop copies the template and pushes
 * the copy with Syoki_Set; a sensor's Coin_Get and the end-of-run message both lead to the
 * payment, and the counter follows when the coin reaches it. Other tests let coins fall onto
 * floors and walls to check the push, the spread and the resting height.
 */
#include "stage/Coin_Manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "foundation/Stage_Date.h"
#include "tests/stage/CoinFieldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using My_Date_Constants::Stage_Date;
using stagetest::CoinFieldTest;

// A trigger around the player that collects what it touches, as the player's sensors do.
class CoinSensor : public engine::Component {
  public:
    // Coin_Get's answer is ignored: with two sensors on one coin, the later call is expected to be
    // refused.
    void OnTriggerEnter2D(const engine::Collider2D& other) override {
        if (!other.gameObject()->CompareTag(Coin_Manager::kItemTag)) return;
        if (auto* coin = other.gameObject()->GetComponent<Coin_Manager>()) coin->Coin_Get();
    }
};

void AddSensor(const std::string& name, Vector2 at) {
    GameObject* sensor = GameObject::Create(name);
    sensor->transform().localPosition = {at.x, at.y, 0.0f};
    auto* box = sensor->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.6f, 0.6f});
    box->SetIsTrigger(true);
    sensor->AddComponent<CoinSensor>();
}

// `y` is the middle of the floor, so its top lies 0.25 higher; it reaches from x = -3.2 to 3.2.
void AddFloor(float y) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().localPosition = {0.0f, y, 0.0f};
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({6.4f, 0.5f});
}

class Coin_ManagerTest : public CoinFieldTest {
  protected:
    // A coin dropped as a block drops one: copied into the ice group, switched on, then pushed.
    Coin_Manager* Drop(Vector2 at, float speed = 0.0f, int item = 0) {
        GameObject* coin = engine::Resources::Instantiate(*field.coinTemplate, field.iceGroup);
        // Placed before it is switched on, so the body enters the physics at the drop point.
        coin->transform().localPosition = {at.x, at.y, -1.0f};
        coin->SetActive(true);
        // CoinsInField finds coins by this name.
        coin->SetName("Coin");
        auto* manager = coin->GetComponent<Coin_Manager>();
        manager->Syoki_Set(speed, item);
        return manager;
    }

    // The template hangs in the same group, so being switched on and named "Coin" is what marks a
    // dropped one. Coins already destroyed but still listed are skipped.
    int CoinsInField() const {
        int count = 0;
        for (GameObject* child : field.iceGroup->children())
            if (child->alive() && child->activeSelf() && child->name() == "Coin") ++count;
        return count;
    }
};

TEST_F(Coin_ManagerTest, CoinTouchedByTwoSensorsInOneStepPaysOnce) {
    Start(0, [] {
        // With boxes 0.6 wide the two sensors cover x from -0.1 to 0.5 and from -0.5 to 0.1, so
        // both hold the coin's centre at 0.
        AddSensor("Right", {0.2f, 0.0f});
        AddSensor("Down", {-0.2f, 0.0f});
    });
    // A Ref turns false once the coin is destroyed, where a raw pointer would be left dangling.
    engine::Ref<Coin_Manager> coin(Drop({0.0f, 0.0f}));
    game->Step(2);
    EXPECT_EQ(Saved(), Stage_Date::Coin_Kati[0]);
    EXPECT_FALSE(coin);
    game->StepSeconds(3.0f);
    EXPECT_EQ(field.counter->_local_coin, Stage_Date::Coin_Kati[0]);
}

TEST_F(Coin_ManagerTest, APickedUpCoinRingsAtThePickupAndAgainWhenItReachesTheCounter) {
    Start(0);
    Coin_Manager* coin = Drop({0.0f, 0.0f});
    game->Step();
    ASSERT_TRUE(coin->Coin_Get());
    EXPECT_EQ(PlayingSE("Coin_Get"), 1);
    // Silences the pickup's ring, so that the 1 counted at the end can only be the arrival's.
    AudioManager::Instance()->StopSE();
    ASSERT_EQ(field.counter->_local_coin, 0);
    // Waits at most 180 frames and stops at the frame in which the counter changes, while the
    // arrival's sound is still playing.
    for (int frame = 0; frame < 60 * 3 && field.counter->_local_coin == 0; ++frame)
        game->Step();
    ASSERT_EQ(field.counter->_local_coin, Stage_Date::Coin_Kati[0]);
    EXPECT_EQ(PlayingSE("Coin_Get"), 1);
}

TEST_F(Coin_ManagerTest, CoinReportedAgainBeforeItIsGoneIsNotPaidAgain) {
    Start(0);
    Coin_Manager* coin = Drop({0.0f, 0.0f});
    game->Step();
    // Both side sensors report it, and the run ends, all before the end of the frame removes it.
    EXPECT_TRUE(coin->Coin_Get());
    // The answer tells whether this very call took the coin: true the first time, false from then
    // on.
    EXPECT_FALSE(coin->Coin_Get());
    coin->Message_Coin_End();
    EXPECT_EQ(Saved(), Stage_Date::Coin_Kati[0]);
    game->StepSeconds(3.0f);
    EXPECT_EQ(field.counter->_local_coin, Stage_Date::Coin_Kati[0]);
}

TEST_F(Coin_ManagerTest, EndOfRunCollectsEveryCoinLeftInTheFieldAtTheAreasValue) {
    Start(1000, [] {
        Stage_Date::Serect_Stage = 3;  // in the fresh game, whose start resets the run's values
        AddFloor(-2.0f);
    });
    for (int i = 0; i < 3; ++i)
        Drop({-1.0f + static_cast<float>(i), -1.0f});
    game->StepSeconds(1.0f);
    ASSERT_EQ(CoinsInField(), 3) << "the coins should lie on the floor";
    EXPECT_EQ(Saved(), 1000);

    field.iceGroup->BroadcastMessage("Message_Coin_End", engine::SendMessageOptions::DontRequireReceiver);
    // Area 3 pays 35 a coin, so 1000 becomes 1105, all inside the broadcast and before another
    // frame runs.
    EXPECT_EQ(Saved(), 1000 + 3 * 35);
    game->Step();
    EXPECT_EQ(CoinsInField(), 0);
    game->StepSeconds(3.0f);
    EXPECT_EQ(field.counter->_local_coin, 1000 + 3 * 35);

    // A second end message finds nothing left to pay.
    field.iceGroup->BroadcastMessage("Message_Coin_End", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(Saved(), 1000 + 3 * 35);
}

TEST_F(Coin_ManagerTest, CoinThatFallsOffTheScreenIsLostWithoutPaying) {
    Start(0, [] { AddFloor(-2.0f); });
    engine::Ref<Coin_Manager> kept(Drop({0.0f, -1.0f}));
    // The floor's underside is at -2.25, so a coin starting at -5.5 has nothing below to catch it.
    engine::Ref<Coin_Manager> lost(Drop({2.8f, -5.5f}));
    lost->transform().localPosition.x = 2.8f;
    game->StepSeconds(1.5f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    // Pays for the coin on the floor alone; a lost coin that still listened would double the
    // amount.
    field.iceGroup->BroadcastMessage("Message_Coin_End", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(Saved(), Stage_Date::Coin_Kati[0]);
}

struct PushCase {
    float speed;
    int xSign;  // -1 left, 1 right, 0 either
    int ySign;
};

// A speed of 0 lets the coin fall, -0.15 throws it up to the left and 0.35 up to the right.
constexpr PushCase kPushCases[] = {{0.0f, 0, -1}, {-0.15f, -1, 1}, {0.35f, 1, 1}};

TEST_F(Coin_ManagerTest, DownwardHitsDropCoinsAndSidewaysHitsThrowThemUpAndAway) {
    Start(0);
    for (const PushCase& c : kPushCases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        Coin_Manager* coin = Drop({0.0f, 2.0f}, c.speed);
        game->Step(2);  // a frame may end before the next physics step
        const Vector2 v = coin->GetComponent<engine::Rigidbody2D>()->velocity();
        // Multiplying by the expected sign lets one check serve both sides: a v.x of -2 with xSign
        // -1 gives 2 and passes. A straight drop may drift either way, so 0 skips it.
        if (c.xSign != 0) {
            EXPECT_GT(v.x * static_cast<float>(c.xSign), 0.5f);
        }
        EXPECT_GT(v.y * static_cast<float>(c.ySign), 0.5f);
        // Removed before the next case drops at the same spot, where the two coins would collide.
        GameObject::Destroy(coin->gameObject());
        game->Step();
    }
}

TEST_F(Coin_ManagerTest, ATreasuresCoinsFromADownwardHitFallAndSpreadOverTheFloorWithoutPilingUp) {
    Start(0, [] { AddFloor(-2.0f); });
    // Walls as the field has them, so that no coin flies off sideways.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* wall = GameObject::Create("Wall");
        // The inner faces stand at 3.15 and -3.15, just inside the floor's ends at 3.2, which
        // leaves no gap to fall through.
        wall->transform().localPosition = {side * 3.4f, 0.0f, 0.0f};
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 40.0f});
    }
    std::vector<engine::Ref<Coin_Manager>> coins;
    // All from one point and 0.1 s apart, which would build a pile if the coins did not push each
    // other aside.
    for (int i = 0; i < 20; ++i) {
        coins.emplace_back(Drop({0.0f, -1.0f}));
        game->StepSeconds(0.1f);
    }
    game->StepSeconds(2.0f);
    // Starting values beyond the opposite walls, so the first coin replaces both.
    float left = 10.0f;
    float right = -10.0f;
    for (const auto& coin : coins) {
        ASSERT_TRUE(coin) << "a coin left the field";
        // Flat on the floor the centre is at -1.57; on top of another coin it would be near -1.21,
        // far outside the 0.03 allowed.
        const engine::Vector3 at = coin->transform().position();
        // The floor's top is at -1.75 and a coin is 0.36 high: each lies on the floor itself.
        EXPECT_NEAR(at.y, -1.75f + 0.18f, 0.03f) << "a coin lies on another";
        EXPECT_LT(std::fabs(coin->GetComponent<engine::Rigidbody2D>()->velocity().x), 0.1f);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    EXPECT_GT(right - left, 1.0f) << "the coins should spread";
}

TEST(Coin_ManagerValue, AreaOutsideTheTableIsLoggedAndPaysAsTheFirstArea) {
    // Areas run from 0 to 3. 4 and -1 miss the table at either end and both get the first area's
    // 10.
    EXPECT_EQ(Coin_Manager::Coin_Value(2), 25);
    EXPECT_EQ(Coin_Manager::Coin_Value(4), 10);
    EXPECT_EQ(Coin_Manager::Coin_Value(-1), 10);
}

}  // namespace
