/*
 * Checks two gauges that show a value as the x scale of a fill object: Bar jumps to it, while
 * BarMove walks towards it by a fixed step per frame. The tests call SetBar first, as it sets the
 * full value that SetCnt is measured against. The fixture builds one of each and steps once before
 * a test begins.
 */
#include "foundation/Bar.h"
#include "foundation/BarMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::GameObject;

// Not 1, so that a gauge writing the bare share into the scale would be noticed: half full must
// give 1.0, not 0.5.
constexpr float kFullScale = 2.0f;

void BuildGaugeScene(engine::Scene&) {
    for (const char* name : {"Bar", "BarMove"}) {
        GameObject* fill = GameObject::Create(std::string(name) + "_Fill");
        fill->transform().localScale = {kFullScale, 0.5f, 1.0f};
        GameObject* holder = GameObject::Create(name);
        if (std::string(name) == "Bar") {
            holder->AddComponent<Bar>()->_objBar = fill;
        } else {
            holder->AddComponent<BarMove>()->_objBar = fill;
        }
    }
}

class GaugeTest : public testing::Test {
  protected:
    GaugeTest()
        : game({.scene = "Gauges",
                .registerScenes = [] { engine::SceneManager::RegisterScene("Gauges", BuildGaugeScene); }}) {
        game.Step();
        bar = GameObject::FindObjectOfType<Bar>();
        barMove = GameObject::FindObjectOfType<BarMove>();
    }
    static engine::Vector3 Fill(const char* name) { return GameObject::Find(name)->transform().localScale; }

    engine::testing::HeadlessGame game;
    Bar* bar = nullptr;
    BarMove* barMove = nullptr;
};

struct BarCase {
    float value;
    float shownShare;  // of the full gauge
};

class BarValueTest : public GaugeTest, public testing::WithParamInterface<BarCase> {};

TEST_P(BarValueTest, ShowsTheValueClampedToTheGauge) {
    bar->SetBar(10.0f);
    bar->SetCnt(GetParam().value);
    // With a full value of 10, 25 is cut to 10 and gives scale 2.0, while -3 is cut to 0.
    EXPECT_FLOAT_EQ(Fill("Bar_Fill").x, kFullScale * GetParam().shownShare);
    EXPECT_FLOAT_EQ(Fill("Bar_Fill").y, 0.5f) << "the height is the scene's";
}

INSTANTIATE_TEST_SUITE_P(Values, BarValueTest,
                         testing::Values(BarCase{5.0f, 0.5f}, BarCase{10.0f, 1.0f}, BarCase{25.0f, 1.0f},
                                         BarCase{-3.0f, 0.0f}, BarCase{0.0f, 0.0f}));

TEST_F(GaugeTest, AGaugeWithoutRoomStaysEmptyInsteadOfDividingByZero) {
    bar->SetBar(0.0f);
    bar->SetCnt(5.0f);
    EXPECT_EQ(Fill("Bar_Fill").x, 0.0f);
    // The start value of 3 lies beyond a gauge of 0, where a plain division would give infinity.
    barMove->SetBar(0.0f, 1.0f, 3.0f);
    game.Step(3);
    EXPECT_TRUE(std::isfinite(Fill("BarMove_Fill").x));
    EXPECT_EQ(Fill("BarMove_Fill").x, 0.0f);
    EXPECT_TRUE(game.LogContains("stays empty"));
}

TEST_F(GaugeTest, MovingGaugeWalksOneStepAFrameWithoutPassingTheTarget) {
    barMove->SetBar(10.0f, 1.0f, 0.0f);
    barMove->SetCnt(2.5f);
    std::vector<float> shown;
    for (int frame = 0; frame < 4; ++frame) {
        game.Step();
        shown.push_back(barMove->_jikan_genzai);
    }
    // From 2.0 just 0.5 is left, so the third step is cut short and the fourth frame stays put.
    // These values are exact in binary, which allows comparing the floats for equality.
    EXPECT_EQ(shown, (std::vector<float>{1.0f, 2.0f, 2.5f, 2.5f}));
    EXPECT_TRUE(barMove->BarMoveChk());
    EXPECT_FLOAT_EQ(Fill("BarMove_Fill").x, kFullScale * 0.25f);
}

TEST_F(GaugeTest, MovingGaugeDrawsItsStartAtOnceAndWalksDownToo) {
    barMove->SetBar(10.0f, 2.0f, 10.0f);
    EXPECT_FLOAT_EQ(Fill("BarMove_Fill").x, kFullScale);
    barMove->SetCnt(-4.0f);
    EXPECT_FALSE(barMove->BarMoveChk());
    // Four steps of 2 lead from 10 to 2; the fifth reaches 0, and the remaining four must not go
    // below it.
    game.Step(4);
    EXPECT_FLOAT_EQ(barMove->_jikan_genzai, 2.0f);
    game.Step(5);
    EXPECT_EQ(barMove->_jikan_genzai, 0.0f) << "the target was clamped to the gauge";
    EXPECT_EQ(Fill("BarMove_Fill").x, 0.0f);
}

}  // namespace
