/*
 * Plays the equipment screen: what each row offers, what a purchase changes, when one is refused,
 * and whether the texts fit. Each test launches with chosen coins and levels, opens the screen
 * from the laboratory, then taps a row's buy button. Results are read from both sides, the texts
 * and pictures drawn in the row and the values in the save, since a purchase has to change the two
 * together. Rows are numbered from the top: capsules, Lv_Doriru, Lv_Mirelund_Box, Lv_Nawa.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/zoo/lab/LaboFixture.h"

namespace labtest {
namespace {

// Rows lie 190 apart going down, measured from the middle of the screen as Tap expects: row 0 is
// at y 300, row 1 at 110, row 3 at -270. If the screen's layout moves, these taps miss their
// buttons.
Vector2 BuyButton(int row) {
    return {215.0f, 300.0f - 190.0f * static_cast<float>(row)};
}

class SetubiTest : public LaboTest {
  protected:
    // A failed assertion returns from this helper only; the calling test carries on, so later
    // failures may merely follow from this one.
    void OpenTheScreen() {
        Tap(kSetubiButton);
        ASSERT_TRUE(Shown("Canvas_Setubi"));
    }
    std::string Nakami(int row) const { return setubi->_nakami_text[static_cast<std::size_t>(row)]->text; }
    std::string Price(int row) const { return setubi->_coin_text[static_cast<std::size_t>(row)]->text; }
    std::string Setumei(int row) const { return setubi->_setumei_text[static_cast<std::size_t>(row)]->text; }
    bool BuyShown(int row) const { return setubi->_btn[static_cast<std::size_t>(row)]->activeInHierarchy(); }
    // The number held by the coin counter, kept apart from My_Coin in the save. Tests check both,
    // because a purchase that updates just one would leave the screen and the save disagreeing.
    static int DisplayedCoins() { return GameObject::FindObjectOfType<UI_Coin_Manager>()->_local_coin; }
};

TEST_F(SetubiTest, ANewSaveOffersTheFirstStepOfEveryUpgrade) {
    Launch([](SaveData&) {});
    OpenTheScreen();
    EXPECT_EQ(Nakami(0), "1 ⇒ 2");
    EXPECT_EQ(Price(0), "1,500");
    EXPECT_EQ(Nakami(1), "LV：1 ⇒ LV：2");
    EXPECT_EQ(Price(1), "2,500");
    EXPECT_EQ(Nakami(2), "10 ⇒ 15");
    EXPECT_EQ(Price(2), "2,500");
    EXPECT_EQ(Nakami(3), "2 ⇒ 3");
    EXPECT_EQ(Price(3), "10,000");
    // These two appear with the second and the third capsule, so a new save shows neither.
    EXPECT_FALSE(Shown("Kenkyu_4"));
    EXPECT_FALSE(Shown("Kenkyu_5"));
}

// Every price shows the coin of the counter above and every row a picture without a word, so that
// the screen reads the same in every language.
TEST_F(SetubiTest, EveryRowCarriesMarksNotWords) {
    Launch([](SaveData&) {});
    OpenTheScreen();
    const GameObject* counterCoin = GameObject::FindObjectOfType<UI_Coin_Manager>()->_target_coin.get();
    ASSERT_NE(counterCoin, nullptr);
    // The counter's own picture serves as the reference, so the check still holds if the coin
    // artwork is replaced everywhere.
    const std::string coin = counterCoin->GetComponent<engine::Image>()->sprite;
    for (int row = 0; row < 4; ++row) {
        const GameObject* panel = setubi->_coin_text[static_cast<std::size_t>(row)]->gameObject()->parent();
        const GameObject* icon = nullptr;
        // Searches the direct children of the panel that holds the price text, so the icon has to
        // stand beside its price and not deeper in the tree.
        for (const GameObject* child : panel->children())
            if (child->name() == "Coin_Icon") icon = child;
        ASSERT_NE(icon, nullptr) << row;
        EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, coin) << row;
        const GameObject* picture = nullptr;
        for (const GameObject* child : panel->children())
            if (child->name() == "Picture") picture = child;
        ASSERT_NE(picture, nullptr) << row;
        const std::string label =
            engine::SpriteLibrary::PlaceholderLabel(picture->GetComponent<engine::Image>()->sprite);
        // An empty label would pass the check for letters below, so it is ruled out first.
        EXPECT_FALSE(label.empty()) << row;
        // The cast matters: std::isalpha is undefined for negative values, which bytes outside
        // ASCII can be where char is signed.
        EXPECT_TRUE(std::none_of(label.begin(), label.end(),
                                 [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << row << " reads " << label;
    }
}

// One row's first purchase: what it costs, and the price shown for the step after it.
struct Purchase {
    int row;
    int price;
    std::string nakami;  // the row's next offer, drawn again after the purchase
    std::string next;
};

class PurchaseTest : public SetubiTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseTest, TakesTheCoinsRaisesTheLevelAndRedrawsTheRow) {
    const Purchase& buy = GetParam();
    // The save holds exactly the price, so a correct purchase leaves 0 and also proves that having
    // just enough is enough.
    Launch([&](SaveData& save) { save.My_Coin = buy.price; });
    OpenTheScreen();
    const SaveData& save = SaveData::Instance();
    Tap(BuyButton(buy.row));
    EXPECT_EQ(save.My_Coin, 0);
    EXPECT_EQ(DisplayedCoins(), 0);
    EXPECT_EQ(Nakami(buy.row), buy.nakami);
    EXPECT_EQ(Price(buy.row), buy.next);
    // The capsule row has no level of its own; its purchase shows as slot 1 changing from 0,
    // locked, to kEmpty. The entries follow the order of the rows, so the loop can check that the
    // bought row rose by one and the others stayed at 0.
    const int raised[] = {save.Capsule[1] == Capsule_Manager::kEmpty ? 1 : 0, save.Lv_Doriru,
                          save.Lv_Mirelund_Box, save.Lv_Nawa};
    for (int row = 0; row < Setubi_Manager::kRows; ++row)
        EXPECT_EQ(raised[row], row == buy.row ? 1 : 0) << "row " << row;
    EXPECT_FALSE(BoxOpen());
}

// The last price in each entry is what the row asks next: the second capsule costs 1,500, and the
// row then offers the third for 3,000.
INSTANTIATE_TEST_SUITE_P(Rows, PurchaseTest,
                         ::testing::Values(Purchase{0, 1500, "2 ⇒ 3", "3,000"},
                                           Purchase{1, 2500, "LV：2 ⇒ LV：3", "5,000"},
                                           Purchase{2, 2500, "15 ⇒ 20", "10,000"},
                                           Purchase{3, 10000, "3 ⇒ 4", "30,000"}));

TEST_F(SetubiTest, ABoughtCapsuleStandsEmptyInTheLaboratoryWithOneMoreResearcher) {
    Launch([](SaveData& save) { save.My_Coin = 1500; });
    OpenTheScreen();
    Tap(BuyButton(0));
    // The laboratory is checked after the screen is closed, through the controls the player would
    // use there.
    ASSERT_TRUE(game->Click("Btn_Setubi_Close"));
    EXPECT_TRUE(Shown("Btn_Capsule_1"));
    EXPECT_FALSE(Shown("Zousetu_1"));
    EXPECT_TRUE(Shown("Kenkyu_4"));
    EXPECT_FALSE(Shown("Kenkyu_5"));
    // An empty capsule shows zeros, not "Complete", and a tap on it explains where to find ice.
    EXPECT_EQ(SlotLabel(1), "00:00:00");
    TapCapsule(1);
    EXPECT_EQ(BoxText(), "Choose ice from the storage and thaw!");
}

TEST_F(SetubiTest, TooFewCoinsLeaveEverythingAsItWasWithTheNotice) {
    // One coin short of the 1,500 the second capsule costs, the closest case that must be refused.
    Launch([](SaveData& save) { save.My_Coin = 1499; });
    OpenTheScreen();
    Tap(BuyButton(0));
    EXPECT_EQ(BoxText(), "Not enough money.");
    const SaveData& save = SaveData::Instance();
    EXPECT_EQ(save.My_Coin, 1499);
    EXPECT_EQ(DisplayedCoins(), 1499);
    // 0 keeps the slot locked; kEmpty would mean that it had been bought.
    EXPECT_EQ(save.Capsule[1], 0);
    EXPECT_EQ(Nakami(0), "1 ⇒ 2");
    TapBoxButton(0);
    EXPECT_FALSE(BoxOpen());
}

// A price the saved coins do not reach shows on its button: the unavailable picture, unlike the
// one the player can pay; a press still buys nothing and says why.
TEST_F(SetubiTest, AnUpgradeThePlayerCannotPayLooksUnavailableAndBuysNothing) {
    Launch([](SaveData& save) { save.My_Coin = 2000; });  // the capsule (1,500) but not the drill (2,500)
    OpenTheScreen();
    game->Step(1);
    const auto look = [&](int row) {
        return setubi->_btn[static_cast<std::size_t>(row)]->GetComponent<engine::Image>()->sprite;
    };
    const auto* drill = setubi->_btn[1]->GetComponent<engine::Button>();
    // Without this check, an unset picture could match an equally unset one and the comparison
    // below would prove nothing.
    ASSERT_FALSE(drill->disabledSprite.empty());
    EXPECT_EQ(look(1), drill->disabledSprite);
    EXPECT_NE(look(1), look(0));
    EXPECT_EQ(look(0), setubi->_btn[0]->GetComponent<engine::Button>()->normalSprite);
    Tap(BuyButton(1));
    EXPECT_EQ(BoxText(), "Not enough money.");
    EXPECT_EQ(SaveData::Instance().My_Coin, 2000);
    EXPECT_EQ(SaveData::Instance().Lv_Doriru, 0);
    TapBoxButton(0);
    // Buying the capsule leaves 500: now the capsule's next step is out of reach too.
    Tap(BuyButton(0));
    // 2,000 less 1,500 leaves 500, below the 3,000 of the third capsule. One frame is stepped
    // before the picture is read again.
    game->Step(1);
    EXPECT_EQ(look(0), setubi->_btn[0]->GetComponent<engine::Button>()->disabledSprite);
}

TEST_F(SetubiTest, RowsAtTheirLastLevelSaySoAndCannotBeBought) {
    Launch([](SaveData& save) {
        // More than the highest price in these tests, 30,000, so a shortage of coins cannot be
        // what stops the purchase.
        save.My_Coin = 100000;
        // All three slots are open, which is the last step of the capsule row; the levels below
        // are the last steps of the other rows.
        save.Capsule = {Capsule_Manager::kEmpty, Capsule_Manager::kEmpty, Capsule_Manager::kEmpty};
        save.Lv_Doriru = 3;
        save.Lv_Mirelund_Box = 4;
        save.Lv_Nawa = 2;
    });
    OpenTheScreen();
    for (int row = 0; row < Setubi_Manager::kRows; ++row) {
        EXPECT_EQ(Setumei(row), "This is the maximum level.") << "row " << row;
        EXPECT_EQ(Nakami(row), "-");
        EXPECT_EQ(Price(row), "-");
        EXPECT_FALSE(BuyShown(row));
        // The tap lands where the button would stand if it were shown. The direct call then passes
        // by the hidden button, so the handler itself has to refuse as well.
        Tap(BuyButton(row));
        setubi->Btn_Get(row);  // even a press that reached it
    }
    EXPECT_EQ(SaveData::Instance().My_Coin, 100000);
    EXPECT_EQ(SaveData::Instance().Lv_Doriru, 3);
    EXPECT_FALSE(BoxOpen());
    EXPECT_TRUE(Shown("Kenkyu_4"));
    EXPECT_TRUE(Shown("Kenkyu_5"));
}

TEST_F(SetubiTest, TheThirdCapsuleIsTheLastOne) {
    // Exactly both steps together, 1,500 + 3,000. The same button is tapped twice, so the second
    // tap has to buy the redrawn offer at its new price.
    Launch([](SaveData& save) { save.My_Coin = 4500; });
    OpenTheScreen();
    Tap(BuyButton(0));
    Tap(BuyButton(0));
    EXPECT_EQ(SaveData::Instance().My_Coin, 0);
    EXPECT_EQ(Setumei(0), "This is the maximum level.");
    EXPECT_FALSE(BuyShown(0));
    EXPECT_TRUE(Shown("Kenkyu_5"));
}

// Two rectangles are apart when one ends before the other begins on at least one axis. Shared
// edges count as apart: a right edge at 100 and a left edge at 100 pass.
bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
}

// Canvas coordinates let parts under different parents be compared with each other. The part's
// object must carry a RectTransform, since the result is used without a null check.
engine::Rect CanvasRect(const engine::Component* part) {
    return part->gameObject()->GetComponent<engine::RectTransform>()->canvasRect();
}

// Every row's texts stand clear of its buy button and fit their rectangles on one line, in each
// language, whether the capsule row offers the second capsule or the third.
class SetubiLayoutTest : public SetubiTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(SetubiLayoutTest, RowTextsStayClearOfTheBuyButton) {
    const auto [language, boughtSlots] = GetParam();
    Launch([&](SaveData& save) {
        save.My_Language = language;
        // With 1 the save keeps only its first capsule and the row offers the second; with 2 slot
        // 1 is open too and the row offers the third, whose text and price differ.
        if (boughtSlots > 1) save.Capsule[1] = Capsule_Manager::kEmpty;
    });
    OpenTheScreen();
    for (int row = 0; row < Setubi_Manager::kRows; ++row) {
        SCOPED_TRACE(row);
        const std::size_t at = static_cast<std::size_t>(row);
        const engine::Rect button = CanvasRect(setubi->_btn[at]->GetComponent<engine::RectTransform>());
        for (const engine::Text* text : {setubi->_setumei_text[at].get(), setubi->_nakami_text[at].get(),
                                         setubi->_coin_text[at].get()}) {
            SCOPED_TRACE(text->text);
            EXPECT_TRUE(Apart(CanvasRect(text), button));
        }
        const engine::Text& nakami = *setubi->_nakami_text[at];
        // Scales the preferred width from the nominal font size to the size really drawn, as the
        // text may be shrunk to fit: 300 at size 40, drawn at size 30, gives 225.
        const float drawnWidth = nakami.preferredWidth() * static_cast<float>(nakami.drawnFontSize()) /
                                 static_cast<float>(nakami.fontSize);
        EXPECT_LE(drawnWidth, CanvasRect(&nakami).width) << nakami.text;
    }
}

// Three languages with two capsule states each make six cases.
INSTANTIATE_TEST_SUITE_P(LanguagesAndCapsules, SetubiLayoutTest,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(1, 2)));

}  // namespace
}  // namespace labtest
