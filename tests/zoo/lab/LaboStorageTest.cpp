#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "tests/zoo/lab/LaboFixture.h"

namespace labtest {
namespace {

constexpr Vector2 kFirstDeleteButton{-132.0f, 378.0f};
constexpr engine::Color kRed = engine::Color::From255(255, 0, 0, 255);
constexpr engine::Color kDarkGrey = engine::Color::From255(50, 50, 50, 255);

class StorageTest : public LaboTest {
  protected:
    engine::Text* Counter() const { return storage->_text_cnt.get(); }
    static std::vector<int> Stored() { return SaveData::Instance().Mirelund_Box; }
};

TEST_F(StorageTest, AnEmptyStorageShowsNoneOfItsCapacity) {
    Launch([](SaveData&) {});
    Tap(kStorageButton);
    EXPECT_EQ(Counter()->text, "00/10");
    EXPECT_EQ(Counter()->color, kDarkGrey);
    EXPECT_FALSE(Shown("Hokanko_Cell")) << "no cell shows for no ice";
}

TEST_F(StorageTest, MoreIceThanItHoldsReadsRedUntilAPieceIsDeleted) {
    Launch(
        [](SaveData& save) { save.Mirelund_Box = {110, 121, 132, 143, 154, 165, 176, 187, 198, 209, 210}; });
    Tap(kStorageButton);
    EXPECT_EQ(Counter()->text, "11/10");
    EXPECT_EQ(Counter()->color, kRed);

    Tap(kFirstDeleteButton);
    EXPECT_EQ(BoxText(), "Do you want to remove this ice?");
    TapBoxButton(1);  // "Close": kept
    EXPECT_EQ(Stored().size(), 11u);

    Tap(kFirstDeleteButton);
    TapBoxButton(0);  // "Delete"
    EXPECT_EQ(Stored(), (std::vector<int>{121, 132, 143, 154, 165, 176, 187, 198, 209, 210}));
    EXPECT_EQ(Counter()->text, "10/10");
    EXPECT_EQ(Counter()->color, kDarkGrey) << "a full storage is not red";

    // The cell in front now holds what was second: thawing it takes that piece.
    Tap(kFirstThawButton);
    EXPECT_EQ(SaveData::Instance().Capsule[0], 121);
    EXPECT_EQ(Stored(), (std::vector<int>{132, 143, 154, 165, 176, 187, 198, 209, 210}));
}

TEST_F(StorageTest, WithEveryCapsuleBusyTheThawButtonSaysSoAndKeepsTheIce) {
    Launch([](SaveData& save) {
        save.Mirelund_Box = {110, 220};
        save.Capsule = {133, 0, 0};
        save.Capsule_Time = {engine::Clock::kUnixEpochTicks, 0, 0};
    });
    Tap(kStorageButton);
    Tap(kFirstThawButton);
    EXPECT_EQ(BoxText(), "No capsule available.");
    TapBoxButton(0);
    EXPECT_EQ(Stored(), (std::vector<int>{110, 220}));
    EXPECT_TRUE(Shown("Canvas_Hokanko"));
    ASSERT_TRUE(game->Click("Btn_Hokanko_Close"));
    EXPECT_FALSE(Shown("Canvas_Hokanko"));
}

TEST(StorageCounter, WritesEachNumberWithAtLeastTwoDigits) {
    struct Case {
        int count, capacity;
        const char* text;
    };
    for (const Case& c :
         {Case{7, 10, "07/10"}, Case{0, 50, "00/50"}, Case{100, 50, "100/50"}, Case{11, 10, "11/10"}})
        EXPECT_EQ(Hokanko_Manager::Cnt_Text(c.count, c.capacity), c.text);
}

}  // namespace
}  // namespace labtest
