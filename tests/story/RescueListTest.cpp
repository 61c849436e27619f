/*
 * Checks the rescue list at two levels. The first test boots into the zoo with one person rescued,
 * opens the list and compares a known row with an unknown one, both in the list and in the detail
 * panel that a tap brings up. The parameterised test needs no booted game: it writes progress
 * straight into the shared save and asks the row class for its hint text. List index and person
 * number are separate values throughout, and the list table links them.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Stage_Date.h"
#include "tests/story/StoryFixture.h"
#include "texts/Language_Other.h"
#include "zoo/Kyugo_Manager.h"
#include "zoo/Kyugo_Page_Pre.h"

namespace {

using My_Date_Constants::Stage_Date;
using storytest::StoryTest;

// The zoo's rescue list, opened from the main menu.
class RescueListTest : public StoryTest {
  protected:
    void OpenList(const std::function<void(SaveData&)>& progress) {
        BootWith(progress);
        Tap("Btn_Kyugo");
        game->Step();
        ASSERT_TRUE(Shown("Kyugo_Main"));
    }
    // The shown row of that list index, if it is in view.
    static Kyugo_Page_Pre* Row(int index) {
        // Matches on the list index, not the person number: index 0 finds the row that holds
        // person 1. Inactive rows are passed over, so null means that the index is not on show at
        // the moment.
        for (Kyugo_Page_Pre* row : engine::GameObject::FindObjectsOfType<Kyugo_Page_Pre>())
            if (row->gameObject()->activeInHierarchy() && row->_nam == index) return row;
        return nullptr;
    }
    // Taps a row a little off its middle, as a thumb does.
    void TapRow(int index) {
        Kyugo_Page_Pre* row = Row(index);
        // Stops before the row is dereferenced if it is not in view. Press and release share one
        // point, which makes the gesture a tap and not a drag.
        ASSERT_NE(row, nullptr) << index;
        const engine::Vector2 at = row->GetComponent<engine::RectTransform>()->canvasRect().center();
        game->Press({at.x + 120, at.y - 20});
        game->Release({at.x + 120, at.y - 20});
        game->Step();
    }
    static std::string PanelName() {
        return engine::GameObject::Find("Text_Up_Name")->GetComponent<engine::Text>()->text;
    }
    static std::string PanelLine() {
        return engine::GameObject::Find("Text_Up_Setumei")->GetComponent<engine::Text>()->text;
    }
    static std::string Game(int row) {
        return Language_Other::Language_Game(row, SaveData::Instance().My_Language);
    }
};

TEST_F(RescueListTest, RowsReadTheirNumberAndShowTheRescuedByNameAndTheOthersAsUnknown) {
    // With only person 1 rescued, the first two rows cover both the known and the unknown display.
    OpenList([](SaveData& save) { save.Book_Kyugo[1] = true; });
    Kyugo_Page_Pre* first = Row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_text_No->text, "No.01");
    EXPECT_EQ(first->_kyugo, 1) << "the list's first row is person 1";
    EXPECT_EQ(first->_text_Name->text, Language_Other::Kyugo_Name(1, SaveData::Instance().My_Language));
    EXPECT_EQ(first->_image->sprite, first->_kyugoSprite[1]);
    Kyugo_Page_Pre* second = Row(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->_text_Name->text, "？？？");
    EXPECT_EQ(second->_image->sprite, second->_question);

    TapRow(0);
    EXPECT_TRUE(Shown("Kyugo_Up"));
    EXPECT_TRUE(Shown("Kyugo_Up_1")) << "the person's own figure";
    EXPECT_FALSE(Shown("Question"));
    EXPECT_EQ(PanelName(), Language_Other::Kyugo_Name(1, SaveData::Instance().My_Language));
    EXPECT_EQ(PanelLine(), Language_Other::Kyugo_Serifu(1, SaveData::Instance().My_Language));
    Tap("Btn_Kyugo_Up_Exit");
    EXPECT_FALSE(Shown("Kyugo_Up"));

    TapRow(1);
    EXPECT_TRUE(Shown("Question"));
    EXPECT_EQ(PanelName(), "？？？");
    Tap("Btn_Kyugo_Up_Exit");
    Tap("Btn_Kyugo_Exit");
    EXPECT_FALSE(Shown("Kyugo_Main"));
}

// One save state and the exact hint expected from it. In these cases language 0 expects Chinese, 1
// English and 2 Thai.
struct HintCase {
    int kyugo;
    int stageOpen;
    int kanojyoPut;
    int language;
    std::string hint;
};

class RescueHintTest : public ::testing::TestWithParam<HintCase> {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

// Both sides of each threshold are tried: person 13 stays unknown with Stage_Open at 1 and gets an
// area name at 2, while person 20 shows the debt condition with Kanojyo_Put at 0 or 1 and an area
// at 2.
TEST_P(RescueHintTest, ThePanelSaysWhereSomeoneNotYetRescuedIsFound) {
    const HintCase c = GetParam();
    SaveData& save = SaveData::Instance();
    save.Stage_Open = c.stageOpen;
    save.Kanojyo_Put = c.kanojyoPut;
    int row = 0;
    // Looks up the row from the person number so the cases don't depend on list order. The loop
    // ends only on a match, so every person used in a case must be in Kyugo_List.
    while (Stage_Date::Kyugo_List[static_cast<std::size_t>(row)] != c.kyugo)
        ++row;
    EXPECT_EQ(Kyugo_Page_Pre::Hint(row, c.kyugo, c.language), c.hint);
}

// Person 13 is found in area 2, the girl (20) only once the debt is paid.
INSTANTIATE_TEST_SUITE_P(
    Hints, RescueHintTest,
    ::testing::Values(
        HintCase{13, 1, 0, 1, "Appearing area:？？？"}, HintCase{13, 2, 0, 1, "Appearing area:Lively area"},
        HintCase{1, 0, 0, 1, "Appearing area:Leisurely area"},
        HintCase{20, 3, 0, 1, "Condition:Pay off debt"}, HintCase{20, 3, 1, 1, "Condition:Pay off debt"},
        HintCase{20, 3, 2, 1, "Appearing area:Somewhere out there"},
        // Thai keeps a space after the label's colon; Chinese has its own wide colon.
        HintCase{13, 2, 0, 2, "พื้นที่ที่พบ: พื้นที่แสนคึกคัก"}, HintCase{20, 0, 0, 2, "เงื่อนไข: ชำระหนี้ให้หมด"},
        HintCase{13, 1, 0, 0, "出现区域：？？？"}));

}  // namespace
