#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Game_Date.h"
#include "foundation/MyFunction.h"
#include "story/Story_Manager.h"
#include "foundation/Tutorial_Serifu_Manager.h"
#include "tests/story/StoryFixture.h"
#include "texts/Language_Other.h"
#include "zoo/Syakin_Manager.h"

namespace {

using storytest::ActiveScene;
using storytest::StoryTest;

// The language is read at the call, so this gives the right unit text once the boot has set up the
// save.
std::string Money(int coins) {
    return MyFunction::Comma(coins) + Language_Other::Language_Tanka(2, SaveData::Instance().My_Language);
}

// The zoo's debt screen, opened from the main menu.
class DebtScreenTest : public StoryTest {
  protected:
    // The talk is marked as heard before progress runs, so OpenDebt leads straight to the screen
    // and a test only sets the values it is about.
    void OpenZoo(const std::function<void(SaveData&)>& progress) {
        BootWith([&progress](SaveData& save) {
            save.Tyuto_Kobetu[0] = true;  // the first-visit talk heard
            progress(save);
        });
        ASSERT_EQ(ActiveScene(), "Zoo");
        debt = engine::GameObject::FindObjectOfType<Syakin_Manager>();
        ASSERT_NE(debt, nullptr);
    }
    void OpenDebt() {
        Tap("Btn_Syakin");
        game->Step();
    }
    std::string Owed() const { return debt->_text_zandaka->text; }
    std::string Next() const { return debt->_text_konkai->text; }

    Syakin_Manager* debt = nullptr;
};

// The zoo's banner covers the bottom 100 units of the screen: the director's talk box, its lines and
// its next-line mark stand clear above it, as the tutorial's do.
TEST_F(DebtScreenTest, TheFirstVisitTalkStandsClearOfTheBanner) {
    constexpr float kBannerTop = 100.0f;
    // Nothing is changed in the save, so the talk is still unheard; OpenZoo would mark it as heard
    // and skip it.
    BootWith([](SaveData&) {});
    debt = engine::GameObject::FindObjectOfType<Syakin_Manager>();
    ASSERT_NE(debt, nullptr);
    OpenDebt();
    game->StepSeconds(3.0f);
    const engine::GameObject* frame = engine::GameObject::Find("Serifu_Frame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->activeInHierarchy());
    // Find goes by name alone; the parent shows that this frame belongs to the debt screen's own
    // talk.
    ASSERT_EQ(frame->parent(), debt->_tutorial_Serifu_Manager->_canvas.get());
    for (const engine::Image* part : frame->GetComponentsInChildren<engine::Image>()) {
        const engine::Rect rect = part->gameObject()->GetComponent<engine::RectTransform>()->canvasRect();
        EXPECT_GE(rect.yMin(), kBannerTop) << part->gameObject()->name();
    }
    for (const engine::Text* text : frame->GetComponentsInChildren<engine::Text>()) {
        const engine::Rect rect = text->gameObject()->GetComponent<engine::RectTransform>()->canvasRect();
        EXPECT_GE(rect.yMin(), kBannerTop) << text->gameObject()->name();
    }
}

TEST_F(DebtScreenTest, TheFirstVisitIsPrecededByTheDirectorsFourLines) {
    BootWith([](SaveData&) {});
    debt = engine::GameObject::FindObjectOfType<Syakin_Manager>();
    ASSERT_NE(debt, nullptr);
    OpenDebt();
    auto* box = debt->_tutorial_Serifu_Manager.get();
    const int language = SaveData::Instance().My_Language;
    // Each pass checks one line and taps on to the next. The debt screen has to stay hidden at the
    // top of every pass, and the tap on the last line is the one that opens it.
    for (int line = 0; line < Syakin_Manager::kTalkLines; ++line) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(Shown("Canvas_Syakin"));
        const int speaker = line == 1 ? 1 : 0;  // the second line is the player's
        EXPECT_EQ(box->_text_Name->text, "［　" + Language_Other::Language_Name(speaker, language) + "　］");
        EXPECT_EQ(box->_entyoObj->activeSelf(), line != 1) << "the director stands beside his own lines";
        game->StepSeconds(3.0f);
        EXPECT_EQ(box->_text_Serifu->text, Language_Other::Language_Tyuto(20 + line, language));
        Tap("Btn_Serifu");
    }
    EXPECT_TRUE(Shown("Canvas_Syakin"));
    EXPECT_FALSE(Shown("Canvas_Syakin_Serifu"));
    EXPECT_TRUE(SaveData::Instance().Tyuto_Kobetu[0]);

    // Later visits open the screen at once.
    Tap("Btn_Syakin_Exit");
    EXPECT_FALSE(Shown("Canvas_Syakin"));
    OpenDebt();
    EXPECT_TRUE(Shown("Canvas_Syakin"));
    EXPECT_FALSE(Shown("Canvas_Syakin_Serifu"));
}

// The number of instalments already paid, with the total still owed and the next instalment that
// the screen must then show.
struct AmountCase {
    int paid;
    int owed;
    int next;
};

class DebtAmountTest : public DebtScreenTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(DebtAmountTest, ShowsWhatIsOwedAndTheNextInstalment) {
    const AmountCase c = GetParam();
    OpenZoo([&c](SaveData& save) { save.Syakin_Cnt = c.paid; });
    OpenDebt();
    EXPECT_EQ(Owed(), Money(c.owed));
    EXPECT_EQ(Next(), Money(c.next));
}

// Between no payment and three the debt falls by 1339100 - 1335000 = 4100, the sum of the first
// three instalments. After eleven, the next instalment equals all that is owed, so the twelfth
// clears the debt.
INSTANTIATE_TEST_SUITE_P(Instalments, DebtAmountTest,
                         ::testing::Values(AmountCase{0, 1339100, 100}, AmountCase{3, 1335000, 5000},
                                           AmountCase{11, 500000, 500000}));

TEST_F(DebtScreenTest, PaidOffShowsRepaymentCompletedAndNoButton) {
    OpenZoo([](SaveData& save) {
        save.Syakin_Cnt = 12;
        // Plenty of coins, so that a button that is off can't be put down to a lack of money.
        save.My_Coin = 900000;
    });
    OpenDebt();
    EXPECT_EQ(Owed(), Language_Other::Language_UI(28, SaveData::Instance().My_Language));
    EXPECT_EQ(Next(), "-");
    EXPECT_FALSE(debt->_btn_On);
    EXPECT_TRUE(debt->_animator->GetBool("Ugoki"));
}

// Whether the button can be used is settled when the screen opens and holds until it is opened
// again. The first instalment is 100, so 99 coins fall one short, while the later 150 would cover
// it.
TEST_F(DebtScreenTest, TooFewCoinsLeaveTheButtonGreyAndSilentEvenWhenCoinsArriveWhileOpen) {
    OpenZoo([](SaveData& save) { save.My_Coin = 99; });
    OpenDebt();
    EXPECT_FALSE(debt->_btn_On);
    // Entry 0 of both colour arrays is the grey state, entry 1 the one for a button that can pay.
    EXPECT_EQ(debt->_image_hensai->color, debt->_btn_image[0]);
    EXPECT_EQ(debt->_text_hensai->color, debt->_btn_text[0]);
    SaveData::Instance().My_Coin = 150;  // income while the screen stays open
    // Opening the screen took a tap too; with the log emptied, a button entry could only come from
    // the tap below.
    game->ClearLog();
    Tap("Btn_Hensai");
    EXPECT_FALSE(game->LogContains("ボタン"));
    EXPECT_EQ(SaveData::Instance().Syakin_Cnt, 0);
    EXPECT_EQ(SaveData::Instance().My_Coin, 150);
    // Opened again, the screen sees the coins.
    Tap("Btn_Syakin_Exit");
    OpenDebt();
    EXPECT_TRUE(debt->_btn_On);
    EXPECT_EQ(debt->_image_hensai->color, debt->_btn_image[1]);
}

TEST_F(DebtScreenTest, ARepaymentTakesTheCoinsShowsItsMessagePlaysTheChapterAndReturnsToTheZoo) {
    OpenZoo([](SaveData& save) { save.My_Coin = 1234; });
    OpenDebt();
    ASSERT_TRUE(debt->_btn_On);
    Tap("Btn_Hensai");
    Tap("Btn_Hensai");  // a second tap while the message shows pays nothing more
    // One instalment of 100 leaves 1234 - 100 = 1134; a second payment would also have moved
    // Syakin_Cnt to 2.
    EXPECT_EQ(SaveData::Instance().My_Coin, 1134);
    EXPECT_EQ(SaveData::Instance().Syakin_Cnt, 1);
    // Other events may have been sent as well, so the search asks for at least one Game_Date event
    // that carries the instalment count.
    bool sent = false;
    for (const auto& event : game->analyticsEvents())
        sent = sent || (event.name == "Game_Date" && event.params.contains("Syakin_Cnt"));
    EXPECT_TRUE(sent);
    EXPECT_EQ(engine::GameObject::Find("Message_Text")->GetComponent<engine::Text>()->text,
              Language_Other::Language_Message(6, SaveData::Instance().My_Language));
    // Closing the message starts the change to the story scene. The file is read after the change
    // has finished, because the save happens on the way; the checks above looked at the record in
    // memory.
    Tap("Btn_Message0");
    FinishChange();
    ASSERT_EQ(ActiveScene(), "Story");
    EXPECT_EQ(SavedFile()["Syakin_Cnt"], 1) << "saved on the way";
    EXPECT_EQ(SavedFile()["My_Coin"], 1134);
    auto* story = engine::GameObject::FindObjectOfType<Story_Manager>();
    // The chapter row is one less than the new count: the first repayment makes Syakin_Cnt 1 and
    // shows row 0.
    EXPECT_EQ(story->_text->text, Language_Other::Story_Serifu(0, SaveData::Instance().My_Language));
    EXPECT_EQ(storytest::PlayingTrack(), "Bgm_PlayerStory");
    Tap("Btn_Exit");
    FinishChange();
    EXPECT_EQ(ActiveScene(), "Zoo");
}

}  // namespace
