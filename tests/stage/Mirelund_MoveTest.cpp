/*
 * Checks that a floating block bobs within a band from 1.9 to 2.1 and starts at a random height
 * and tilt inside set ranges. No game or scene is loaded: one block is created on a reset engine,
 * and the tests step the engine by hand at 60 frames a second.
 */
#include "stage/Mirelund_Move.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

class Mirelund_MoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        block = engine::GameObject::Create("Mirelund")->AddComponent<Mirelund_Move>();
    }
    void TearDown() override { engine::Engine::Reset(); }
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            engine::Engine::Step(1.0f / 60.0f);
    }
    float Y() const { return block->transform().localPosition.y; }
    Mirelund_Move* block = nullptr;
};

TEST_F(Mirelund_MoveTest, BobsBetweenItsTwoHeights) {
    block->Syoki_Set();
    engine::Engine::Step(1.0f / 60.0f);
    float low = Y();
    float high = Y();
    for (int i = 0; i < 60 * 20; ++i) {
        engine::Engine::Step(1.0f / 60.0f);
        low = std::min(low, Y());
        high = std::max(high, Y());
    }
    EXPECT_GT(low, 1.89f);
    EXPECT_LT(high, 2.11f);
    EXPECT_GT(high - low, 0.15f) << "it should travel the whole band";
}

TEST_F(Mirelund_MoveTest, StartTiltAndHeightAreWithinTheirRanges) {
    for (int i = 0; i < 50; ++i) {
        block->Syoki_Set();
        const float tilt = block->transform().localRotationZ;
        EXPECT_GE(tilt, -10.0f);
        EXPECT_LE(tilt, 9.0f);
        // Casting to int and back changes any fraction, so equality holds only for whole degrees.
        EXPECT_EQ(tilt, static_cast<float>(static_cast<int>(tilt)));
        EXPECT_GE(Y(), 1.9f);
        EXPECT_LE(Y(), 2.1f);
    }
}

TEST_F(Mirelund_MoveTest, BlockPlacedAboveTheBandDriftsBackInsteadOfShaking) {
    engine::Engine::Step(1.0f / 60.0f);
    block->transform().localPosition.y = 3.0f;
    Seconds(2.0f);
    // A block that merely reversed direction each frame while outside the band would stay near
    // 3.0; this one must have come down by more than 0.08.
    EXPECT_LT(Y(), 3.0f - 0.08f);
}

}  // namespace
