/*
 * Steps the physics world with small box scenes and checks how bodies move and which contact
 * callbacks arrive, in which order. Cell and Body build the objects, each with a ContactRecorder
 * that writes its callbacks as text into the fixture's shared lines_. Tests advance time with
 * Frames and then compare the whole list, the list without stays, or counts of one line. The
 * engine is global, so the fixture resets it before and after each test.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;

// Writes every contact callback its object receives as "<object> <Event> <other object>".
class ContactRecorder : public engine::Component {
  public:
    // Keeps a reference, so the vector must outlive the component. The fixture's does, since
    // TearDown resets the engine before the members are destroyed.
    explicit ContactRecorder(std::vector<std::string>& lines) : lines_(lines) {}
    void OnTriggerEnter2D(const engine::Collider2D& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(const engine::Collider2D& other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(const engine::Collider2D& other) override { Add("TriggerExit", other); }
    // Collision callbacks get a contact record; its collider is the other side's, so both kinds of
    // event can share Add.
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Add("CollisionEnter", *c.collider); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Add("CollisionStay", *c.collider); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Add("CollisionExit", *c.collider); }

  private:
    void Add(std::string_view what, const engine::Collider2D& other) {
        // The plain name() is that of the recorder's own object, which puts the hearer first and
        // the touched object last.
        lines_.push_back(fmt::format("{} {} {}", name(), what, other.gameObject()->name()));
    }
    std::vector<std::string>& lines_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // Each call to Step advances 1/60 of a second, so 60 frames are one second. Physics runs in
    // fixed steps of its own length, so frames and physics steps need not match one to one.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(1.0f / 60.0f);
    }
    // A bodiless box: static, following its transform, like a stage cell.
    GameObject* Cell(const std::string& name, Vector2 at, Vector2 size = {1.0f, 1.0f}) {
        GameObject* cell = GameObject::Create(name);
        cell->transform().localPosition = Vector3(at);
        cell->AddComponent<BoxCollider2D>()->SetSize(size);
        cell->AddComponent<ContactRecorder>(lines_);
        return cell;
    }
    // Builds an object with its own body, a box of the default size and a recorder. The body is
    // added before the collider, so the collider finds it when it is created.
    Rigidbody2D* Body(const std::string& name, Vector2 at, RigidbodyType2D type, bool trigger = false) {
        GameObject* object = GameObject::Create(name);
        object->transform().localPosition = Vector3(at);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        object->AddComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        object->AddComponent<ContactRecorder>(lines_);
        return body;
    }
    // The lines without the stays, which come every step.
    std::vector<std::string> Changes() const {
        std::vector<std::string> changes;
        std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(changes),
                     [](const std::string& l) { return l.find("Stay") == std::string::npos; });
        return changes;
    }
    // Counts exact matches of a whole line, so the order of the two names matters.
    std::size_t Count(std::string_view line) const { return std::count(lines_.begin(), lines_.end(), line); }

    std::vector<std::string> lines_;
};

}  // namespace

TEST_F(PhysicsTest, BodyFallsOntoARowOfStaticBoxesAndRests) {
    for (int i = 0; i < 5; ++i)
        Cell(fmt::format("Box{}", i), {static_cast<float>(i) - 2.0f, 0.0f});
    // The ball spans x from -0.3 to 0.7, so it lands on Box2 (-0.5 to 0.5) and reaches over Box3
    // as well. That is why just the first two changes are compared below.
    Rigidbody2D* ball = Body("Ball", {0.2f, 4.0f}, RigidbodyType2D::Dynamic);
    Frames(240);
    // The boxes' tops are at 0.5 and half the ball's height is 0.5, so it rests with its centre at
    // 1.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(ball->velocity().y, 0.0f, 0.01f);
    // The collider made first hears first.
    const std::vector<std::string> expected = {"Box2 CollisionEnter Ball", "Ball CollisionEnter Box2"};
    const auto changes = Changes();
    // Must stop the test when it fails, because the next check reads the first two entries.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(changes.begin(), changes.begin() + 2), expected);
    EXPECT_GT(Count("Ball CollisionStay Box2"), 10u);
}

TEST_F(PhysicsTest, KinematicBodyHangsUntilTurnedDynamic) {
    Cell("Floor", {0.0f, 0.0f}, {6.0f, 1.0f});
    Rigidbody2D* player = Body("Player", {0.0f, 3.0f}, RigidbodyType2D::Kinematic);
    Frames(30);
    // A kinematic body without velocity ignores gravity, so it has not moved by even a rounding
    // error.
    EXPECT_FLOAT_EQ(player->transform().position().y, 3.0f);
    EXPECT_TRUE(lines_.empty());
    player->SetBodyType(RigidbodyType2D::Dynamic);
    Frames(120);
    EXPECT_NEAR(player->transform().position().y, 1.0f, 0.03f);
    // The floor was made first, so its recorder hears before the player's.
    EXPECT_EQ(Changes().front(), "Floor CollisionEnter Player");
}

TEST_F(PhysicsTest, TriggerOnAMovingBodySeesBodilessCells) {
    // Cell centres are at x = 0, 3 and 6. With boxes one unit wide, the sensor touches a cell
    // while their centres are less than one unit apart: from -1 to 1, from 2 to 4 and from 5 to 7.
    for (int i = 0; i < 3; ++i)
        Cell(fmt::format("Cell{}", i), {static_cast<float>(i) * 3.0f, 0.0f});
    Rigidbody2D* sensor = Body("Sensor", {-2.0f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true);
    sensor->SetVelocity({9.0f, 0.0f});  // passes the three cells in a second
    // At 9 units a second the sensor goes from -2 to about 7, where Cell2 has not yet reported an
    // exit. Running longer would add two lines to the expected list.
    Frames(60);
    const std::vector<std::string> expected = {
        "Cell0 TriggerEnter Sensor", "Sensor TriggerEnter Cell0", "Cell0 TriggerExit Sensor",
        "Sensor TriggerExit Cell0",  "Cell1 TriggerEnter Sensor", "Sensor TriggerEnter Cell1",
        "Cell1 TriggerExit Sensor",  "Sensor TriggerExit Cell1",  "Cell2 TriggerEnter Sensor",
        "Sensor TriggerEnter Cell2",
    };
    EXPECT_EQ(Changes(), expected);
    EXPECT_GT(Count("Sensor TriggerStay Cell1"), 3u);
}

TEST_F(PhysicsTest, TeleportedCellIsSeenWhereItNowIs) {
    GameObject* cell = Cell("Cell", {5.0f, 5.0f});
    // A dynamic body would fall away from the cell's target place, so its gravity is turned off.
    Body("Sensor", {0.0f, 0.0f}, RigidbodyType2D::Dynamic, /*trigger=*/true)->SetGravityScale(0.0f);
    Frames(5);
    EXPECT_TRUE(lines_.empty());
    // The cell has no body, so the test just writes its transform and the physics has to pick up
    // the new place. At 0.3 the two unit boxes overlap.
    cell->transform().localPosition = {0.3f, 0.0f, 0.0f};
    Frames(2);
    EXPECT_EQ(Changes().front(), "Cell TriggerEnter Sensor");
    cell->transform().localPosition = {5.0f, 5.0f, 0.0f};
    // Empties the record before any step sees the move, so that what follows holds the exits
    // alone.
    lines_.clear();
    Frames(2);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"Cell TriggerExit Sensor", "Sensor TriggerExit Cell"}));
}

// Removing the collider, deactivating or destroying its object must end the contact at once.
TEST_F(PhysicsTest, ContactsEndWhenTheirColliderGoes) {
    enum class Removal { Component, Deactivate, DestroyObject };
    for (Removal removal : {Removal::Component, Removal::Deactivate, Removal::DestroyObject}) {
        // Each pass needs an empty world; otherwise the previous pass's sensor would still be
        // there and add lines of the same name.
        engine::Engine::Reset();
        lines_.clear();
        GameObject* cell = Cell("Cell", {0.0f, 0.0f});
        Body("Sensor", {0.2f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true);
        Frames(3);
        // Without a contact to begin with, the checks for its end would mean nothing.
        ASSERT_EQ(Count("Sensor TriggerEnter Cell"), 1u);
        lines_.clear();
        switch (removal) {
            case Removal::Component:
                // Takes away the collider alone; the cell and its recorder stay alive.
                GameObject::Destroy(cell->GetComponent<BoxCollider2D>());
                break;
            case Removal::Deactivate:
                cell->SetActive(false);
                break;
            case Removal::DestroyObject:
                GameObject::Destroy(cell);
                break;
        }
        Frames(3);
        // The surviving side hears the exit once, although the other collider may no longer exist.
        // The number printed on failure is the position of the case in Removal, counted from 0.
        EXPECT_EQ(Count("Sensor TriggerExit Cell"), 1u) << static_cast<int>(removal);
        EXPECT_EQ(Count("Sensor TriggerStay Cell"), 0u) << static_cast<int>(removal);
        // The lines alone do not show whether the world still holds the pair, so its contact count
        // is checked too.
        EXPECT_EQ(engine::PhysicsWorld::Get().contactCount(), 0u);
    }
}

TEST_F(PhysicsTest, ReAddedColliderStartsANewContact) {
    GameObject* cell = Cell("Cell", {0.0f, 0.0f});
    Body("Sensor", {0.2f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true);
    Frames(2);
    GameObject::Destroy(cell->GetComponent<BoxCollider2D>());
    Frames(2);
    // The new box lies where the old one was, yet it is another collider, so the contact is
    // entered again. That gives two enters but one exit, as the second contact is still open.
    cell->AddComponent<BoxCollider2D>();
    Frames(2);
    EXPECT_EQ(Count("Sensor TriggerEnter Cell"), 2u);
    EXPECT_EQ(Count("Sensor TriggerExit Cell"), 1u);
}

TEST_F(PhysicsTest, ChildColliderBelongsToItsParentsBody) {
    Cell("Floor", {0.0f, 0.0f}, {6.0f, 1.0f});
    Rigidbody2D* player = Body("Player", {0.0f, 3.0f}, RigidbodyType2D::Dynamic);
    GameObject* foot = GameObject::Create("Foot", player->gameObject());
    // The foot's box reaches from 0.7 to 0.5 below the player's centre, just under the player's
    // own box. With the player at rest at y = 1 it spans 0.3 to 0.5, inside the floor.
    foot->transform().localPosition = {0.0f, -0.6f, 0.0f};
    auto* footBox = foot->AddComponent<BoxCollider2D>();
    footBox->SetSize({0.5f, 0.2f});
    footBox->SetIsTrigger(true);
    foot->AddComponent<ContactRecorder>(lines_);
    Frames(120);
    // Foot has no body of its own, so its collider takes the nearest one above it and moves along.
    EXPECT_EQ(footBox->attachedRigidbody(), player);
    EXPECT_EQ(Count("Foot TriggerEnter Floor"), 1u);
    EXPECT_NEAR(foot->transform().position().y, 0.4f, 0.03f);
}

TEST_F(PhysicsTest, NoStepsAtTimeScaleZero) {
    Rigidbody2D* ball = Body("Ball", {0.0f, 3.0f}, RigidbodyType2D::Dynamic);
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    // Half a second of frames passed at scale 0, and the ball has not begun to fall.
    EXPECT_FLOAT_EQ(ball->transform().position().y, 3.0f);
    engine::Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_LT(ball->transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, ForceActsForOneStepOnTheMassSet) {
    Rigidbody2D* ball = Body("Ball", {0.0f, 0.0f}, RigidbodyType2D::Dynamic);
    ball->SetGravityScale(0.0f);
    ball->SetMass(2.0f);
    Frames(1);
    ball->AddForce({100.0f, 0.0f});
    // Six frames are a tenth of a second. If the force stayed on, each physics step in that time
    // would add its share; the expected speed is 100 / 2 times a single fixed step.
    Frames(6);
    EXPECT_NEAR(ball->velocity().x, 100.0f / 2.0f * engine::Time::fixedDeltaTime(), 1e-3f);
}

TEST_F(PhysicsTest, SleepingBodyStaysUntilWoken) {
    Rigidbody2D* ball = Body("Ball", {0.0f, 3.0f}, RigidbodyType2D::Dynamic);
    // Put to sleep before the first step, so it has neither moved nor gained speed when it is
    // woken later.
    ball->Sleep();
    Frames(30);
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_FLOAT_EQ(ball->transform().position().y, 3.0f);
    ball->WakeUp();
    Frames(30);
    EXPECT_LT(ball->transform().position().y, 2.0f);
}

TEST_F(PhysicsTest, SceneGravityAndFrozenRotation) {
    // Gravity belongs to the world and not to the test's objects. It points up here, so the ball
    // rises.
    engine::PhysicsWorld::SetGravity({0.0f, 5.0f});
    Rigidbody2D* ball = Body("Ball", {0.0f, 0.0f}, RigidbodyType2D::Dynamic);
    ball->SetFreezeRotation(true);
    ball->AddForceAtPosition({0.0f, 50.0f}, {3.0f, 0.0f});  // off centre: would spin
    Frames(60);
    EXPECT_GT(ball->transform().position().y, 2.0f);
    // The push acts 3 units to the right of the centre and would turn the body; with rotation
    // frozen the angle stays at exactly 0.
    EXPECT_FLOAT_EQ(ball->transform().localRotationZ, 0.0f);
    engine::Engine::Reset();
    // Reset has to restore the default, or this test's gravity would leak into the next one.
    EXPECT_EQ(engine::PhysicsWorld::gravity(), engine::PhysicsWorld::kDefaultGravity);
}

namespace {

// Picks up what it touches, as the player's sensors collect coins: the touched object goes away
// inside the callback.
class Collector : public engine::Component {
  public:
    void OnTriggerEnter2D(const engine::Collider2D& other) override { other.gameObject()->SetActive(false); }
};

}  // namespace

TEST_F(PhysicsTest, CallbackThatRemovesWhatItTouchesGetsExitsAfterTheEnters) {
    Cell("CoinA", {0.0f, 0.0f});
    Cell("CoinB", {0.3f, 0.0f});
    Rigidbody2D* sensor = Body("Sensor", {0.1f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true);
    // Switches a coin off while the step's contacts are still being delivered. The coins overlap
    // the sensor in the same step, so both enters are already waiting at that point.
    sensor->gameObject()->AddComponent<Collector>();
    Frames(5);
    const std::vector<std::string> expected = {
        "CoinA TriggerEnter Sensor", "Sensor TriggerEnter CoinA", "CoinB TriggerEnter Sensor",
        "Sensor TriggerEnter CoinB", "CoinA TriggerExit Sensor",  "Sensor TriggerExit CoinA",
        "CoinB TriggerExit Sensor",  "Sensor TriggerExit CoinB",
    };
    // Compares the full record and not Changes(), so a stray stay for a coin that was already
    // switched off would fail too.
    EXPECT_EQ(lines_, expected);
}

// Break pieces fly, are switched off, and fly again from rest with the next burst.
TEST_F(PhysicsTest, BodySwitchedOffAndOnStartsAtRest) {
    Rigidbody2D* piece = Body("Piece", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    piece->SetBodyType(RigidbodyType2D::Dynamic);
    // Applied at the body's own centre, so the push moves the piece without turning it.
    piece->AddForceAtPosition({60.0f, 50.0f}, {0.0f, 0.0f});
    Frames(10);
    ASSERT_GT(piece->velocity().x, 1.0f);
    // The body is made kinematic while it still flies. A kinematic body moves by its velocity, so
    // any speed left after the switch off and on would carry the piece away from the origin.
    piece->SetBodyType(RigidbodyType2D::Kinematic);
    piece->transform().localPosition = {};
    piece->gameObject()->SetActive(false);
    piece->gameObject()->SetActive(true);
    Frames(10);
    EXPECT_EQ(piece->velocity(), Vector2());
    EXPECT_EQ(piece->transform().position(), Vector3());
}

TEST_F(PhysicsTest, BoxAddedAtRunTimeFitsItsSpriteUnlessSized) {
    GameObject* cell = GameObject::Create("Cell");
    cell->AddComponent<engine::SpriteRenderer>("Ice", Vector2(0.9f, 0.8f));
    // Outside a build scope the collider is set up within AddComponent, so it has already taken
    // the sprite's size when the call returns.
    EXPECT_EQ(cell->AddComponent<BoxCollider2D>()->size(), Vector2(0.9f, 0.8f));
    BoxCollider2D* sized = nullptr;
    {
        engine::BuildScope scope;  // as a scene builder: Awake comes after the fields are set
        GameObject* other = GameObject::Create("Other");
        other->AddComponent<engine::SpriteRenderer>("Ice", Vector2(0.9f, 0.8f));
        sized = other->AddComponent<BoxCollider2D>();
        // Set while the scope still holds back Awake. When the scope closes, Awake must notice the
        // explicit size and not replace it with the sprite's 0.9 by 0.8.
        sized->SetSize({0.5f, 0.5f});
    }
    EXPECT_EQ(sized->size(), Vector2(0.5f, 0.5f));
}

TEST_F(PhysicsTest, ColliderMovesToABodyAddedLaterAndBackWhenItGoes) {
    Cell("Floor", {0.0f, 0.0f}, {6.0f, 1.0f});
    GameObject* crate = Cell("Crate", {0.0f, 3.0f});
    GameObject* lid = GameObject::Create("Lid", crate);
    // A second collider on a child, to show that a body added later takes over the boxes below its
    // object as well as the object's own.
    lid->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.2f});
    Cell("Bystander", {2.5f, 3.0f});
    Frames(10);
    // Without a body the crate is static and hangs in the air.
    EXPECT_FLOAT_EQ(crate->transform().position().y, 3.0f);
    auto* body = crate->AddComponent<Rigidbody2D>();
    Frames(120);
    EXPECT_EQ(lid->GetComponent<BoxCollider2D>()->attachedRigidbody(), body);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.03f);
    EXPECT_EQ(Count("Crate CollisionEnter Floor"), 1u);
    // The crate stays where it landed, but its boxes become static again, and attachedRigidbody
    // goes back to null.
    GameObject::Destroy(body);
    Frames(2);
    EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(Count("Crate CollisionExit Floor"), 1u);  // two static boxes do not touch
}

TEST_F(PhysicsTest, OffsetAndScaleShapeTheBox) {
    GameObject* cell = Cell("Cell", {0.0f, 0.0f});
    cell->transform().localScale = {2.0f, 2.0f, 1.0f};
    cell->GetComponent<BoxCollider2D>()->SetOffset({1.0f, 0.0f});  // a 2 x 2 box over x 1..3
    for (float x : {2.8f, 3.3f}) {
        // Probe2.8 spans 2.7 to 2.9, inside the scaled box; Probe3.3 spans 3.2 to 3.4, outside it.
        // If scale were left out, the box would end at 1.5 and miss both. The x value becomes part
        // of the name that is counted below.
        Rigidbody2D* probe = Body(fmt::format("Probe{}", x), {x, 0.0f}, RigidbodyType2D::Kinematic, true);
        probe->GetComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    }
    Frames(2);
    EXPECT_EQ(Count("Cell TriggerEnter Probe2.8"), 1u);
    EXPECT_EQ(Count("Cell TriggerEnter Probe3.3"), 0u);
}

// Triggers at rest are not tested again at every step, so what changes around them must still be
// heard: a cell teleported into a sleeping trigger, a body falling through one that stays still, a
// box that grows into one.
TEST_F(PhysicsTest, TriggerAtRestHearsWhatMovesIntoItAndOut) {
    GameObject* cell = Cell("Cell", {5.0f, 5.0f});
    Rigidbody2D* sensor = Body("Sensor", {0.0f, 0.0f}, RigidbodyType2D::Dynamic, /*trigger=*/true);
    sensor->SetGravityScale(0.0f);
    // A sleeping body is not moved by the physics, so the contact has to be found from the cell's
    // side.
    sensor->Sleep();
    Frames(5);
    cell->transform().localPosition = {0.4f, 0.0f, 0.0f};
    Frames(3);
    // A cell that arrives by teleport is reported without waking the sensor.
    EXPECT_TRUE(sensor->IsSleeping());
    cell->transform().localPosition = {5.0f, 5.0f, 0.0f};
    Frames(2);
    const std::vector<std::string> expected = {"Cell TriggerEnter Sensor", "Sensor TriggerEnter Cell",
                                               "Cell TriggerExit Sensor", "Sensor TriggerExit Cell"};
    EXPECT_EQ(Changes(), expected);
    EXPECT_GE(Count("Sensor TriggerStay Cell"), 1u);
}

TEST_F(PhysicsTest, BodyFallingThroughAStillTriggerEntersAndLeavesIt) {
    // Has no velocity and so stays in place; being a trigger, it does not stop the ball.
    Body("Gate", {0.0f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true);
    Body("Ball", {0.0f, 2.0f}, RigidbodyType2D::Dynamic);
    // In 1.5 seconds the ball falls about 11 units, well past the stretch from y = 1 to y = -1 in
    // which the boxes overlap.
    Frames(90);
    const std::vector<std::string> expected = {"Gate TriggerEnter Ball", "Ball TriggerEnter Gate",
                                               "Gate TriggerExit Ball", "Ball TriggerExit Gate"};
    EXPECT_EQ(Changes(), expected);
    EXPECT_GT(Count("Gate TriggerStay Ball"), 3u);
}

TEST_F(PhysicsTest, BoxResizedBesideAStillTriggerStartsAndEndsTheContact) {
    // The cell starts at x = 1 and the sensor ends at 0.5, so they are apart. At width 3 the cell
    // begins at 0 and overlaps; back at width 1 the gap returns.
    GameObject* cell = Cell("Cell", {1.5f, 0.0f});
    Body("Sensor", {0.0f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true);
    Frames(3);
    EXPECT_TRUE(lines_.empty());
    auto* box = cell->GetComponent<BoxCollider2D>();
    box->SetSize({3.0f, 1.0f});
    Frames(2);
    EXPECT_EQ(Count("Sensor TriggerEnter Cell"), 1u);
    box->SetSize({1.0f, 1.0f});
    Frames(2);
    EXPECT_EQ(Count("Sensor TriggerExit Cell"), 1u);
    // One stay fits between the enter and the exit with the two frames run above; changing that
    // number of frames changes this count.
    EXPECT_EQ(Count("Sensor TriggerStay Cell"), 1u);
}

// Both move in the same step: the pair is heard once, in both directions.
TEST_F(PhysicsTest, TwoTriggersPassingEachOtherMeetOnce) {
    // The centres start 4 units apart and close at 6 units a second. They touch after about 0.5 s,
    // at a distance of 1, and part after about 0.83 s, so 1.5 s covers both.
    Body("East", {-2.0f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true)->SetVelocity({3.0f, 0.0f});
    Body("West", {2.0f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true)->SetVelocity({-3.0f, 0.0f});
    Frames(90);
    const std::vector<std::string> expected = {"East TriggerEnter West", "West TriggerEnter East",
                                               "East TriggerExit West", "West TriggerExit East"};
    EXPECT_EQ(Changes(), expected);
    // Stays come in pairs, one for each side, just like the enters and exits.
    EXPECT_EQ(Count("East TriggerStay West"), Count("West TriggerStay East"));
}

namespace {

// Switches another object off when its object is first touched.
class SwitchOffOnEnter : public engine::Component {
  public:
    // Keeps a plain pointer to the target, which must still exist when the first contact arrives.
    explicit SwitchOffOnEnter(GameObject* target) : target_(target) {}
    void OnTriggerEnter2D(const engine::Collider2D&) override { target_->SetActive(false); }

  private:
    GameObject* target_;
};

// Hears through the hooks its base overrides.
class InheritedRecorder : public ContactRecorder {
  public:
    using ContactRecorder::ContactRecorder;
};

}  // namespace

// Both cells are touched in one step; the first one's callback switches the second off before its
// enter is delivered, so the second hears only that its contact ended.
TEST_F(PhysicsTest, ContactEndedByAnEarlierCallbackOfTheStepIsNotEntered) {
    GameObject* first = Cell("First", {0.0f, 0.0f});
    GameObject* second = Cell("Second", {0.3f, 0.0f});
    first->AddComponent<SwitchOffOnEnter>(second);
    // At x = 0.1 the sensor overlaps both cells from the first step, so the two contacts begin
    // together and First, made earlier, is delivered first.
    Body("Sensor", {0.1f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true);
    Frames(3);
    const std::vector<std::string> expected = {"First TriggerEnter Sensor", "Sensor TriggerEnter First",
                                               "Second TriggerExit Sensor", "Sensor TriggerExit Second"};
    EXPECT_EQ(Changes(), expected);
}

TEST_F(PhysicsTest, ComponentWhoseBaseOverridesTheHooksHearsContacts) {
    Cell("Cell", {0.0f, 0.0f});
    GameObject* sensor =
        Body("Sensor", {0.2f, 0.0f}, RigidbodyType2D::Kinematic, /*trigger=*/true)->gameObject();
    // Body already gave the sensor a plain recorder. It is removed so that the single enter
    // counted below can come from InheritedRecorder alone.
    GameObject::Destroy(sensor->GetComponent<ContactRecorder>());
    sensor->AddComponent<InheritedRecorder>(lines_);
    Frames(2);
    EXPECT_EQ(Count("Sensor TriggerEnter Cell"), 1u);
}
