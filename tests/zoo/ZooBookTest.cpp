/*
 * Checks the animal book and the trophy on saves with crafted thaw counts; levels are never set
 * directly but follow from those counts. Zoo_Set takes an area and a pen and opens the list of
 * that pen's animals. Tapping a thawed one opens the detail panel over the list, and each panel
 * has its own exit button. The trophy draws on the animals of all areas at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "tests/zoo/ZooPartsFixture.h"
#include "zoo/Book_List.h"
#include "zoo/Book_PikUp.h"
#include "zoo/Book_Zoo.h"

namespace {

using zootest::ZooPartsTest;

// 25 thaws already count as level 5, and more change nothing. 5 is where level 3 begins: with 3
// thaws the detail panel asks for 2 more.
constexpr int kLv5 = 25;  // thaws
constexpr int kLv3 = 5;

// Every animal of every area thawed `cnt` times.
void ThawAll(SaveData& save, int cnt) {
    // The braces can hold the four addresses only because the arrays share one type, so all areas
    // must keep the same number of animals.
    for (auto* area : {&save.Book0_Zoo_Cnt, &save.Book1_Zoo_Cnt, &save.Book2_Zoo_Cnt, &save.Book3_Zoo_Cnt})
        area->fill(cnt);
}

class ZooBookTest : public ZooPartsTest {
  protected:
    // Takes the place in the pen's list, not the animal's number. A pen holds five animals, so
    // cell i of pen p shows animal p * 5 + i: pen 2, cell 4 is animal 14.
    Book_Zoo* Cell(int i) const {
        return parts.book->_book_list->_book_zoo[static_cast<std::size_t>(i)].get();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text->text; }
    // Goes by the picture alone: on_off[1] is the lit star, and any other picture counts as dark.
    static int LitStars(const Book_Zoo::Stars& stars, const Book_Zoo::StarPictures& on_off) {
        int lit = 0;
        for (const auto& star : stars)
            lit += star->sprite == on_off[1] ? 1 : 0;
        return lit;
    }
    Book_PikUp* Detail() const { return parts.book->_book_pikup.get(); }
};

TEST_F(ZooBookTest, APensListShowsThawedAnimalsWithNameAndStarsAndFrozenOnesLocked) {
    Launch([](SaveData& save) {
        save.Book1_Zoo_Cnt[10] = kLv3;  // area 1, pen 2, first cell
        save.Book1_Zoo_Cnt[14] = 1;
    });
    EXPECT_FALSE(Shown("Canvas_Book"));
    parts.book->Zoo_Set(1, 2);
    game->Step();
    ASSERT_TRUE(Shown("Canvas_Book"));
    EXPECT_FALSE(Shown("Book_PikUp"));
    EXPECT_EQ(TextOf(parts.book->_book_list->_text_name), parts.sprites->Zoo_SyuName(1, 2));

    EXPECT_EQ(TextOf(Cell(0)->_text_syu), "【" + parts.sprites->Zoo_name(1, 10) + "】");
    EXPECT_EQ(Cell(0)->_zoo_image->sprite, "Zoo1/10");
    EXPECT_TRUE(Cell(0)->_lv_gloop->activeSelf());
    EXPECT_EQ(LitStars(Cell(0)->_lv_Image, Cell(0)->_on_off), 3);
    EXPECT_EQ(LitStars(Cell(4)->_lv_Image, Cell(4)->_on_off), 1);
    // Animals 11 to 13, which the save leaves without a thaw between the two thawed ones.
    for (int frozen : {1, 2, 3}) {
        EXPECT_EQ(TextOf(Cell(frozen)->_text_syu), "【？？？】");
        EXPECT_EQ(Cell(frozen)->_zoo_image->sprite, parts.sprites->Lock());
        EXPECT_FALSE(Cell(frozen)->_lv_gloop->activeSelf());
    }

    // Cell 2 of pen 2 is animal 12, one of the frozen ones.
    Tap("Book_Zoo2", {-150.0f, 30.0f});
    EXPECT_FALSE(Shown("Book_PikUp")) << "a frozen animal opens nothing";
    Tap("Btn_Book_Exit");
    EXPECT_FALSE(Shown("Canvas_Book"));
}

TEST_F(ZooBookTest, TheDetailShowsTheAnimalAndClearsItsNewMarkForGood) {
    Launch([](SaveData& save) {
        // Animal 7 is 1 * 5 + 2, hence cell 2 of pen 1.
        save.Book0_Zoo_Cnt[7] = 3;  // level 2, pen 1
        save.Book0_NEW[7] = true;
    });
    parts.book->Zoo_Set(0, 1);
    game->Step();
    EXPECT_TRUE(Cell(2)->_newObj->activeSelf());
    Tap("Book_Zoo2", {120.0f, -20.0f});
    ASSERT_TRUE(Shown("Book_PikUp"));
    EXPECT_TRUE(Detail()->_newObj->activeSelf()) << "the mark shows on the open panel";
    // Opening the panel clears the flag in the save at once, while the marks already drawn stay.
    // The list drops its mark when the panel closes, and the panel shows none the next time it
    // opens.
    EXPECT_FALSE(SaveData::Instance().Book0_NEW[7]);
    EXPECT_TRUE(Cell(2)->_newObj->activeSelf()) << "the list below keeps it until the panel closes";
    EXPECT_EQ(TextOf(Detail()->_text_name), "Elephant");  // the species of pen 1, as the text table has it
    EXPECT_EQ(TextOf(Detail()->_text_syurui), "【Ocher】");
    EXPECT_EQ(TextOf(Detail()->_text_eria), "Leisurely area");
    EXPECT_EQ(LitStars(Detail()->_lv_Image, Detail()->_on_off), 2);
    EXPECT_EQ(TextOf(Detail()->_text_kaitou), "2");  // 5 thaws for level 3
    EXPECT_EQ(TextOf(Detail()->_text_rieki), "20＄/40s");

    Tap("Btn_PikUp_Exit");
    EXPECT_FALSE(Shown("Book_PikUp"));
    EXPECT_FALSE(Cell(2)->_newObj->activeSelf());
    Tap("Book_Zoo2");
    EXPECT_FALSE(Detail()->_newObj->activeSelf());
}

TEST_F(ZooBookTest, ALevelFiveAnimalNeedsNoMoreThaws) {
    // 28 thaws are past the last level, so the number still missing must be blank, not zero or
    // negative. Animal 24 is cell 4 of pen 4.
    Launch([](SaveData& save) { save.Book3_Zoo_Cnt[24] = kLv5 + 3; }, "th");
    parts.book->Zoo_Set(3, 4);
    game->Step();
    Tap("Book_Zoo4");
    ASSERT_TRUE(Shown("Book_PikUp"));
    EXPECT_EQ(TextOf(Detail()->_text_kaitou), "");
    EXPECT_EQ(LitStars(Detail()->_lv_Image, Detail()->_on_off), 5);
    EXPECT_EQ(TextOf(Detail()->_text_eria), "พื้นที่ระยิบระยับ");
}

TEST_F(ZooBookTest, AnUnknownPenOpensNothing) {
    Launch([](SaveData&) {});
    // Areas run from 0 to 3 and pens from 0 to 4, so each call is one past the end in one of its
    // arguments.
    parts.book->Zoo_Set(0, 5);
    parts.book->Zoo_Set(4, 0);
    game->Step();
    EXPECT_FALSE(Shown("Canvas_Book"));
}

TEST_F(ZooBookTest, TheTrophyShowsTheTruncatedAverageLevel) {
    struct Case {
        const char* name;
        std::function<void(SaveData&)> progress;
        std::string stars;
        // Indexes the trophy's pictures: 0 for an average of one or two stars, 1 for three or
        // four, 2 for five.
        int cup;
        std::string message;
    };
    const std::string low = "A trophy for zoos whose animals average ★1-2.\nAim for ★5!";
    const std::string mid = "A trophy for zoos whose animals average ★3-4.\nAim for ★5!";
    const Case cases[] = {
        {"new game", [](SaveData&) {}, "★", 0, low},
        {"ten at level 5 in one area",
         [](SaveData& save) {
             // Ten animals at the top level are too few to lift the average over all areas to a
             // second star.
             for (int i = 0; i < 10; ++i)
                 save.Book0_Zoo_Cnt[static_cast<std::size_t>(i)] = kLv5;
         },
         "★", 0, low},
        {"every animal at level 3", [](SaveData& save) { ThawAll(save, kLv3); }, "★★★", 1, mid},
        {"every animal at level 5",
         [](SaveData& save) {
             ThawAll(save, kLv5);
             // Comes after ThawAll, which would overwrite it. These 65 thaws still count as level
             // 5, so the surplus cannot push the average beyond five stars.
             save.Book3_Zoo_Cnt.fill(kLv5 + 40);
         },
         "★★★★★", 2, "The finest trophy, only for zoos whose animals reach ★5.\nCongratulations!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a game of its own, since the trophy is checked right after launch on that
        // case's save.
        Launch(c.progress);
        EXPECT_EQ(parts.cup->_lv_text->text, c.stars);
        EXPECT_EQ(parts.cup->_cupImage->sprite, parts.cup->_sprite[static_cast<std::size_t>(c.cup)]);
        Tap("Btn_Cup", {30.0f, -40.0f});
        EXPECT_EQ(MessageText(), c.message);
        // Only the finest trophy brings its own picture into the message box; the two lower ones
        // share one.
        EXPECT_EQ(parts.box->_character_Image->sprite, c.cup == 2 ? "Chara_Cup" : "Chara_Osirase");
        Tap("Btn_Message0");
        EXPECT_FALSE(Shown("Message_Text"));
        // Ends this case's game before the next launch. GoogleTest calls TearDown once more after
        // the test, so it has to bear being run twice in a row.
        TearDown();
    }
}

}  // namespace
