#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "tests/zoo/ZooFixture.h"

namespace zootest {
namespace {

using engine::Vector2;

class ZooMapTest : public ZooTest {};

TEST_F(ZooMapTest, TheMenuAndPageButtonsStandWhereTheTutorialPointsAtThem) {
    Load([](SaveData& save) { save.Stage_Open = 0; });
    const Vector2 tansaku = Local("Btn_Tansaku");
    EXPECT_NEAR(tansaku.x, 0.0f, 0.5f);
    EXPECT_NEAR(tansaku.y, 48.0f, 0.5f);
    const Vector2 labo = Local("Btn_Labo");
    EXPECT_NEAR(labo.x, -160.0f, 0.5f);
    EXPECT_NEAR(labo.y, 255.0f, 0.5f);
    const Vector2 page0 = Local("Btn_Zoo_0");
    const Vector2 page1 = Local("Btn_Zoo_1");
    EXPECT_NEAR(page0.x, -50.0f, 0.5f);
    EXPECT_NEAR(page0.y, -407.0f, 0.5f);
    EXPECT_NEAR(page1.x, 50.0f, 0.5f);
    EXPECT_NEAR(page1.y, -407.0f, 0.5f);
}

TEST_F(ZooMapTest, PageButtonsFormACentredRowOneAPage) {
    const std::pair<int, std::vector<float>> cases[] = {{1, {-100.0f, 0.0f, 100.0f}},
                                                        {3, {-200.0f, -100.0f, 0.0f, 100.0f, 200.0f}}};
    for (const auto& [open, xs] : cases) {
        Load([open = open](SaveData& save) { save.Stage_Open = open; });
        for (std::size_t n = 0; n < xs.size(); ++n)
            EXPECT_NEAR(Local("Btn_Zoo_" + std::to_string(n)).x, xs[n], 0.5f) << open << " " << n;
        EXPECT_FALSE(game->CentreOf("Btn_Zoo_" + std::to_string(xs.size())).has_value());
    }
}

TEST_F(ZooMapTest, APageButtonSlidesTheStripAndTheCameraFollowsOverThePens) {
    Load([](SaveData& save) { save.Stage_Open = 1; });
    ASSERT_TRUE(game->Click("Btn_Zoo_2"));
    Settle();
    EXPECT_EQ(map->_serect_nam, 2);
    EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, -(640.0f * 2 + 320.0f));
    EXPECT_NEAR(CameraX(), 12.8f, 1e-4f);
    // The signboard of area 1's first pen is now under the player's finger.
    EXPECT_NEAR(Local("Btn_Kanban_1_0").x, -245.0f, 0.5f);
    ASSERT_TRUE(game->Click("Btn_Zoo_0"));
    Settle();
    EXPECT_NEAR(CameraX(), 0.0f, 1e-4f);
    EXPECT_NEAR(Local("Btn_Tansaku").y, 48.0f, 0.5f);
}

}  // namespace
}  // namespace zootest
