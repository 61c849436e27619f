/*
 * Checks the static rules for the zoo's animals: level by number of thaws, thaws still missing,
 * feed, intervals and profit. Feed and thaw counts live in the one shared SaveData, so writes
 * through the class are also read back from the save fields. An area outside the valid range must
 * give an empty or zero answer and leave other areas alone.
 */
#include "zoo/Zoo_Small_Sprite_Manager.h"

#include "foundation/SaveData.h"

#include <gtest/gtest.h>

namespace {

using Animals = Zoo_Small_Sprite_Manager;

class Zoo_Small_Sprite_ManagerTest : public ::testing::Test {
  protected:
    // The save is one object for the whole process, so it is reset before and after each test to
    // keep counts, feed and language from leaking into the next.
    void SetUp() override { SaveData::Instance().Delete(); }
    void TearDown() override { SaveData::Instance().Delete(); }
};

TEST_F(Zoo_Small_Sprite_ManagerTest, LevelsFollowTheThawThresholds) {
    // Pairs of thaw count and expected level, taken on both sides of each threshold: 4 thaws are
    // still level 2, 5 reach level 3.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1},  {2, 2},  {4, 2},  {5, 3},
                                         {9, 3}, {10, 4}, {24, 4}, {25, 5}, {400, 5}};
    for (const auto& [count, level] : cases)
        EXPECT_EQ(Animals::Zoo_Lv_Get(count), level) << count;
}

TEST_F(Zoo_Small_Sprite_ManagerTest, MissingThawsCarryTheCounterWordAndNoneAtTheTop) {
    SaveData::Instance().My_Language = 1;  // English writes no counter word
    // Level 2 begins at 2 thaws, so 2 - 0 are missing; in the next line level 5 begins at 25, so
    // 25 - 24 leaves 1.
    EXPECT_EQ(Animals::Zoo_Next_Cnt(1, 0), "2");
    EXPECT_EQ(Animals::Zoo_Next_Cnt(4, 24), "1");
    EXPECT_EQ(Animals::Zoo_Next_Cnt(5, 30), "");
    SaveData::Instance().My_Language = 0;
    // The bare number would be the single character 2, so anything longer shows that a counter
    // word was added.
    EXPECT_GT(Animals::Zoo_Next_Cnt(1, 0).size(), 1u);
}

TEST_F(Zoo_Small_Sprite_ManagerTest, FeedIsKeptPerPenAndAdded) {
    for (int nam = 5; nam <= 9; ++nam)
        EXPECT_EQ(Animals::Esa_Get(2, nam), 20);
    // The last argument is added to the stock, not stored: 20 - 1 = 19. Animals 5 to 9 share one
    // pen, kept at index 1, so a change made through 7 shows for all five.
    Animals::Esa_Set(2, 7, -1);
    for (int nam = 5; nam <= 9; ++nam)
        EXPECT_EQ(Animals::Esa_Get(2, nam), 19) << nam;
    EXPECT_EQ(Animals::Esa_Get(2, 4), 20);
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_2[1], 19);
}

TEST_F(Zoo_Small_Sprite_ManagerTest, IntervalsAreByPen) {
    for (int nam = 20; nam <= 24; ++nam)
        EXPECT_EQ(Animals::Zoo_Time(0, nam), 21);
    EXPECT_EQ(Animals::Zoo_Time(3, 0), 300);
}

TEST_F(Zoo_Small_Sprite_ManagerTest, ThawsCountForTheAnimalAndTheTotal) {
    Animals::Zoo_Kaitou_Cnt_Set(1, 24, 1);
    Animals::Zoo_Kaitou_Cnt_Set(1, 24, 1);
    EXPECT_EQ(Animals::Zoo_Kaitou_Cnt_Get(1, 24), 2);
    EXPECT_EQ(SaveData::Instance().Kaitou_Cnt, 2);
    EXPECT_EQ(Animals::Zoo_Rieki(1, Animals::Zoo_Lv_Get(2), 24), 90);
}

TEST_F(Zoo_Small_Sprite_ManagerTest, AnAreaOutOfRangeYieldsTheNeutralAnswer) {
    Animals animals;
    Animals::Zoo_Kaitou_Cnt_Set(4, 0, 1);
    EXPECT_EQ(SaveData::Instance().Kaitou_Cnt, 1);  // the total already took the delta
    EXPECT_EQ(Animals::Zoo_Kaitou_Cnt_Get(-1, 0), 0);
    EXPECT_FALSE(Animals::Zoo_New_Get(4, 0));
    EXPECT_EQ(Animals::Zoo_Rieki(7, 1, 0), 0);
    EXPECT_EQ(animals.Zoo_sprite(4, 0), "");
    EXPECT_EQ(animals.Zoo_name(-2, 0), "");
    Animals::Esa_Set(9, 0, -5);
    EXPECT_EQ(SaveData::Instance().Zoo_Esa_0[0], 20);
}

}  // namespace
