#include <box2d/box2d.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;

// Walks its body sideways at a set speed every physics step, with no vertical speed, as a game's
// walking character does.
class Walker : public engine::Component {
  public:
    Walker(Rigidbody2D& body, float speed) : body_(body), speed_(speed) {}
    void FixedUpdate() override { body_.SetVelocity({speed_, 0.0f}); }

  private:
    Rigidbody2D& body_;
    float speed_;
};

class BoxColliderBevelTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(1.0f / 60.0f);
    }
    static BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size, float bevel) {
        GameObject* object = GameObject::Create(name);
        object->transform().localPosition = {at.x, at.y, 0.0f};
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetBevel(bevel);
        return box;
    }
    // The shape the world was given (built in the first physics step).
    static const b2PolygonShape& Shape(const BoxCollider2D& box) {
        Frames(2);
        return *static_cast<const b2PolygonShape*>(box.fixture()->GetShape());
    }
    static bool Holds(const BoxCollider2D& box, Vector2 point) {
        return box.fixture()->TestPoint({point.x, point.y});
    }
};

TEST_F(BoxColliderBevelTest, ABevelCutsEachCornerAlongBothItsEdges) {
    BoxCollider2D* box = Box("Box", {0.0f, 0.0f}, {1.0f, 0.6f}, 0.1f);
    EXPECT_EQ(Shape(*box).m_count, 8);
    EXPECT_FALSE(Holds(*box, {0.47f, 0.27f})) << "the corner is cut off";
    EXPECT_TRUE(Holds(*box, {0.47f, 0.0f}));
    EXPECT_TRUE(Holds(*box, {0.0f, 0.29f}));
    EXPECT_TRUE(Holds(*box, {0.43f, 0.23f})) << "inside the cut";
}

TEST_F(BoxColliderBevelTest, ABevelScalesWithItsObjectAndStopsAtHalfTheShorterSide) {
    BoxCollider2D* scaled = Box("Scaled", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.1f);
    scaled->transform().localScale = {2.0f, 2.0f, 1.0f};
    BoxCollider2D* deep = Box("Deep", {5.0f, 0.0f}, {1.0f, 0.6f}, 5.0f);
    Frames(2);
    EXPECT_FALSE(Holds(*scaled, {0.95f, 0.95f}));
    EXPECT_TRUE(Holds(*scaled, {0.75f, 0.75f}));
    // Cut by 0.3 at each corner: the short sides come to a point, the long ones keep their middle.
    EXPECT_EQ(Shape(*deep).m_count, 6);
    EXPECT_TRUE(Holds(*deep, {5.49f, 0.0f}));
    EXPECT_TRUE(Holds(*deep, {5.0f, 0.29f}));
    EXPECT_FALSE(Holds(*deep, {5.45f, 0.2f}));
}

TEST_F(BoxColliderBevelTest, NoBevelANegativeOneOrNotANumberKeepsASquareBox) {
    BoxCollider2D* plain = Box("Plain", {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    BoxCollider2D* negative = Box("Negative", {3.0f, 0.0f}, {1.0f, 1.0f}, -0.2f);
    BoxCollider2D* nan = Box("Nan", {6.0f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    nan->SetBevel(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(nan->bevel(), 0.0f);
    EXPECT_FLOAT_EQ(negative->bevel(), 0.0f);
    for (const BoxCollider2D* box : {plain, negative, nan}) {
        EXPECT_EQ(Shape(*box).m_count, 4) << box->name();
        const float x = box->transform().position().x;
        EXPECT_TRUE(Holds(*box, {x + 0.49f, 0.49f})) << box->name();
    }
}

// A row of touching boxes, walked along by a box that has landed on it from some height: square
// corners catch on the next box's edge at some seams (a contact skin deep), bevelled ones cross them
// all.
TEST_F(BoxColliderBevelTest, ABevelledBoxWalkedAlongARowOfBoxesCrossesEverySeam) {
    constexpr float kCell = 0.9f;
    constexpr Vector2 kWalker{0.66f, 0.8f};
    int squareStops = 0;
    for (const float bevel : {0.0f, 0.08f}) {
        for (const float drop : {0.0f, 0.3f, 0.9f, 2.7f}) {
            for (const float speed : {1.5f, 3.5f, -1.5f, -3.5f}) {
                for (const float start : {0.0f, 0.013f, 0.029f, 0.041f}) {
                    engine::Engine::Reset();
                    for (int i = -4; i <= 4; ++i)
                        Box(fmt::format("Cell{}", i), {kCell * static_cast<float>(i), 0.0f}, {kCell, kCell},
                            0.0f);
                    BoxCollider2D* box =
                        Box("Walker", {start, (kCell + kWalker.y) / 2 + 0.03f + drop}, kWalker, bevel);
                    auto* body = box->gameObject()->AddComponent<Rigidbody2D>();
                    body->SetFreezeRotation(true);
                    Frames(90);  // landed and at rest
                    box->gameObject()->AddComponent<Walker>(*body, speed);
                    // Three seams away at the slower speed's pace, and then some.
                    Frames(120);
                    const bool crossed = std::fabs(body->position().x) > 3.0f * kCell;
                    if (bevel > 0.0f) {
                        EXPECT_TRUE(crossed) << "drop " << drop << ", speed " << speed << ", start " << start
                                             << ": stopped at x " << body->position().x;
                    } else if (!crossed) {
                        ++squareStops;
                    }
                }
            }
        }
    }
    EXPECT_GT(squareStops, 0) << "no square box caught on a seam: the row shows nothing";
}

}  // namespace
