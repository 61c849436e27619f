/*
 * Plays the laboratory's ice storage: its counter, deleting a piece, starting a thaw from it, and
 * the pictures of the ice. Tests seed SaveData::Mirelund_Box, whose order the cells follow, so the
 * first cell's buttons act on the front element and removing it moves the next piece under the
 * same buttons. The stored vector is compared whole after each action, which also catches a change
 * in the order of the rest. The counter's text format is tested on its own, without a launched
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/zoo/lab/LaboFixture.h"
#include "zoo/lab/Hokanko_Page_Pre.h"

namespace labtest {
namespace {

// The delete button of the first cell; the same spot serves whichever piece is in front.
constexpr Vector2 kFirstDeleteButton{-132.0f, 378.0f};
constexpr engine::Color kRed = engine::Color::From255(255, 0, 0, 255);
constexpr engine::Color kDarkGrey = engine::Color::From255(50, 50, 50, 255);

class StorageTest : public LaboTest {
  protected:
    engine::Text* Counter() const { return storage->_text_cnt.get(); }
    // Returns a copy, so a held result would not follow later changes to the save.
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
    // Eleven different numbers, one above the capacity of 10, so the piece that disappears can be
    // identified.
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
    // Only 110, the front piece, is gone, and the others keep their order.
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
        // The one owned capsule holds ice and the other two are locked at 0, so no slot is free to
        // take a piece.
        save.Capsule = {133, 0, 0};
        save.Capsule_Time = {engine::Clock::kUnixEpochTicks, 0, 0};
    });
    Tap(kStorageButton);
    Tap(kFirstThawButton);
    EXPECT_EQ(BoxText(), "No capsule available.");
    TapBoxButton(0);
    EXPECT_EQ(Stored(), (std::vector<int>{110, 220}));
    // A refused thaw leaves the storage open, unlike a started one, which closes it.
    EXPECT_TRUE(Shown("Canvas_Hokanko"));
    ASSERT_TRUE(game->Click("Btn_Hokanko_Close"));
    EXPECT_FALSE(Shown("Canvas_Hokanko"));
}

TEST(StorageCounter, WritesEachNumberWithAtLeastTwoDigits) {
    struct Case {
        int count, capacity;
        const char* text;
    };
    // The cases cover padding (7 becomes 07), zero, a count that needs three digits, and counts
    // above the capacity, which are written as they are and not cut to it.
    for (const Case& c :
         {Case{7, 10, "07/10"}, Case{0, 50, "00/50"}, Case{100, 50, "100/50"}, Case{11, 10, "11/10"}})
        EXPECT_EQ(Hokanko_Manager::Cnt_Text(c.count, c.capacity), c.text);
}

// A missing image yields an empty label, so it fails the comparison with a name and does not crash
// the test.
std::string PictureLabel(const engine::Image* image) {
    return image ? engine::SpriteLibrary::PlaceholderLabel(image->sprite) : "";
}

// The ice in the storage and in a capsule names the animal that will thaw from it, in the player's
// language, instead of a developer's picture name, and a long name is named whole.
class IcePictureTest : public StorageTest,
                       public ::testing::WithParamInterface<
                           std::tuple<int, std::string, std::string, std::string, std::string>> {};

TEST_P(IcePictureTest, StoredAndThawingIceNameTheAnimalInside) {
    const auto& [language, horse, seal, squirrel, whale] = GetParam();
    Launch([&](SaveData& save) {
        save.My_Language = language;
        save.Mirelund_Box = {110, 313, 282};  // a horse's part cell, a seal's, a whale's
        save.Capsule[0] = 214;                // a squirrel's, thawing
        save.Capsule_Time[0] = 1;
    });
    // The thawing piece is drawn on the laboratory itself, so its picture is read before the
    // storage opens.
    EXPECT_EQ(PictureLabel(capsules->_zoo_sprite[0].get()), squirrel);
    Tap(kStorageButton);
    std::vector<std::string> shown;
    for (const Hokanko_Page_Pre* cell : GameObject::FindObjectsOfType<Hokanko_Page_Pre>())
        if (cell->gameObject()->activeInHierarchy()) shown.push_back(PictureLabel(cell->_zoo_image.get()));
    // Both lists are sorted because the order in which objects are found is not part of what is
    // tested.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected{horse, seal, whale};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
}

// Each tuple holds the language id, then the names of horse, seal, squirrel and whale. The last
// one is the long name that must appear uncut.
INSTANTIATE_TEST_SUITE_P(Languages, IcePictureTest,
                         ::testing::Values(std::tuple{0, "马", "海豹", "松鼠", "鲸鱼、海豚"},
                                           std::tuple{1, "Horse", "Seal", "Squirrel", "Whale・Dolphin"},
                                           std::tuple{2, "ม้า", "แมวน้ำ", "กระรอก", "วาฬและโลมา"}));

}  // namespace
}  // namespace labtest
