/*
 * Drives message dialogs through a headless game, from the request to the answer. The fixture's
 * scene holds a dialog host, a button lying below the dialogs and a caller object; Ask sends
 * labels to the host, whose window builds the buttons, and a touch sends the button's index back
 * to the caller by method name. Layout tests compare sizes and positions with the window's
 * measured text size, and the others follow a dialog's or toast's life. The fixture steps a frame
 * after the game starts and after Ask, so that tests look at a finished hierarchy.
 */
#include "foundation/MessageWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Canvas_MessageMnagaer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;
using Labels = std::vector<std::string>;

// Keeps the answers in order instead of just the last one, so a second answer to the same touch
// would show. The bound name must equal the one Ask passes to the host.
class Caller : public engine::Component {
  public:
    std::vector<int> answers;
    static void Methods(engine::MethodTable<Caller>& table) {
        table.Bind("Message_Rate", &Caller::Message_Rate);
    }
    void Message_Rate(int index) { answers.push_back(index); }
};

class Counter : public engine::Component {
  public:
    int clicks = 0;
    static void Methods(engine::MethodTable<Counter>& table) { table.Bind("Btn_Below", &Counter::Btn_Below); }
    void Btn_Below() { ++clicks; }
};

// The host's own object serves as its canvas, which is why dialogs are found as children of the
// host.
void BuildHost(const char* name) {
    GameObject* hostObject = GameObject::Create(name);
    hostObject->AddComponent<engine::Canvas>(20);
    hostObject->AddComponent<RectTransform>();
    hostObject->AddComponent<Canvas_MessageMnagaer>()->_my_Canvas = hostObject;
}

// The button at y -350 lies where a toast appears, and the dialog's dimming layer covers it too,
// so one button serves both touch tests.
void BuildDialogScene(engine::Scene&) {
    BuildHost("Host");
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* counter = canvas->AddComponent<Counter>();
    GameObject* below = GameObject::Create("Btn_Below", canvas);
    RectTransform::Add(below, {0, -350}, {300, 100});
    below->AddComponent<engine::Image>();
    below->AddComponent<engine::Button>()->AddListener(counter, "Btn_Below");
    GameObject::Create("Caller")->AddComponent<Caller>();
}

// The host, window and caller pointers are not owned: they belong to the running game's scene and
// are looked up once, after the first frame.
class DialogTest : public testing::Test {
  protected:
    DialogTest()
        : game({.scene = "Dialogs", .registerScenes = [] {
                    engine::SceneManager::RegisterScene("Dialogs", BuildDialogScene);
                    engine::SceneManager::RegisterScene("Next",
                                                        [](engine::Scene&) { BuildHost("Host_Next"); });
                }}) {
        game.Step();
        host = GameObject::FindObjectOfType<Canvas_MessageMnagaer>();
        window = host->_mesageScript.get();
        caller = GameObject::Find("Caller")->GetComponent<Caller>();
    }
    void Ask(const Labels& labels) {
        host->Btn_Message("Message_Rate", "Rate us?", labels, caller->gameObject());
        game.Step();
    }
    static GameObject* Find(const std::string& path) {
        return GameObject::Find("Host/MassageWindow/" + path);
    }
    static GameObject* Part(const std::string& name) { return Find("Massage/" + name); }
    // Counts children by name because a lookup by path could not tell one open window from two.
    static int Dialogs() {
        int count = 0;
        for (GameObject* child : GameObject::FindWithTag(Canvas_MessageMnagaer::kTag)->children())
            count += child->name() == "MassageWindow" ? 1 : 0;
        return count;
    }
    int Clicks() const { return GameObject::Find("Canvas")->GetComponent<Counter>()->clicks; }

    engine::testing::HeadlessGame game;
    Canvas_MessageMnagaer* host = nullptr;
    MessageWindow* window = nullptr;
    Caller* caller = nullptr;
};

// Expected width of each button and the x of each button's centre, measured from the middle of the
// dialog.
struct RowCase {
    Labels labels;
    float width;
    std::vector<float> xs;
};

class ButtonRowTest : public DialogTest, public testing::WithParamInterface<RowCase> {};

TEST_P(ButtonRowTest, EqualButtonsAreCentredInARowUnderTheText) {
    Ask(GetParam().labels);
    const std::vector<float>& xs = GetParam().xs;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        GameObject* button = Part("Btn_" + std::to_string(i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_FLOAT_EQ(button->GetComponent<RectTransform>()->size().x, GetParam().width) << i;
        EXPECT_FLOAT_EQ(button->GetComponent<RectTransform>()->size().y, 80.0f) << i;
        EXPECT_FLOAT_EQ(button->transform().localPosition.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(button->transform().localPosition.y, -(window->_size.y / 2 + 48.0f)) << i;
    }
    // The index after the last label must have no button, so a surplus one is caught.
    EXPECT_EQ(Part("Btn_" + std::to_string(xs.size())), nullptr);
}

// A row is 484 wide with gaps of 8. Three buttons leave 484 - 16 = 468, so each is 156 wide and
// the centres lie 156 + 8 = 164 apart.
INSTANTIATE_TEST_SUITE_P(
    Labels, ButtonRowTest,
    testing::Values(RowCase{{"OK"}, 484.0f, {0.0f}}, RowCase{{"Later", "Rate"}, 238.0f, {-123.0f, 123.0f}},
                    RowCase{{"Later", "Never", "Rate"}, 156.0f, {-164.0f, 0.0f, 164.0f}},
                    RowCase{{"A", "B", "C", "D"}, 115.0f, {-184.5f, -61.5f, 61.5f, 184.5f}}));

// The panel's centre lies 48 below the group's and the group is raised by 48, so the panel as a
// whole stays centred on the screen.
TEST_F(DialogTest, PanelMakesRoomForTheButtonsAndTheGroupRisesByHalfOfThem) {
    Ask({"OK"});
    EXPECT_EQ(Part("MasageHaikei")->GetComponent<RectTransform>()->size(),
              engine::Vector2(550.0f, window->_size.y + 50.0f + 80.0f + 20.0f));
    EXPECT_EQ(Part("MasageHaikei")->transform().localPosition.y, -48.0f);
    EXPECT_EQ(Find("Massage")->transform().localPosition.y, 48.0f);
}

// An empty list is not the same as a toast: the panel keeps the fixed width of 550 instead of
// following the text.
TEST_F(DialogTest, EmptyLabelListKeepsTheButtonLayoutWithoutButtons) {
    Ask({});
    EXPECT_EQ(Part("Btn_0"), nullptr);
    EXPECT_EQ(Part("MasageHaikei")->GetComponent<RectTransform>()->size().x, 550.0f);
}

TEST_F(DialogTest, TouchDownAnswersAndTheDialogStaysUntilItsCallerClosesIt) {
    Ask({"Later", "Never", "Rate"});
    const std::optional<engine::Vector2> rate = game.CentreOf("Btn_2");
    ASSERT_TRUE(rate);
    game.Press(*rate);
    EXPECT_EQ(caller->answers, std::vector<int>{2}) << "answered on the press, before any release";
    game.Release(*rate);
    EXPECT_EQ(caller->answers, std::vector<int>{2});
    EXPECT_EQ(Dialogs(), 1);
    // Answering does not close the dialog; the caller has to ask the host, and the window is gone
    // a frame later.
    host->Window_Destroy();
    game.Step();
    EXPECT_EQ(Dialogs(), 0);
    host->Window_Destroy();  // none open: nothing to do
    game.Step();
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(DialogTest, DimmingLayerKeepsTheScreenBelowFromBeingTouched) {
    Ask({"OK"});
    // Click returning true says that the button was found, not that the touch reached it; the
    // counter shows that it did not.
    ASSERT_TRUE(game.Click("Btn_Below"));
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(caller->answers.empty());
}

TEST_F(DialogTest, ANewButtonDialogReplacesTheOpenOne) {
    Ask({"OK"});
    Ask({"Yes", "No"});
    EXPECT_EQ(Dialogs(), 1);
    ASSERT_NE(Part("Btn_1"), nullptr);
}

TEST_F(DialogTest, ToastSitsLowWithoutDimmingAndGoesAfterTwoSeconds) {
    host->Message_Put("Saved!");
    game.Step();
    GameObject* group = Find("Massage");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->transform().localPosition.y, -350.0f);
    EXPECT_EQ(Find("Toumei_Haikei"), nullptr);
    // Without buttons the panel follows the text, with 50 added to both width and height.
    EXPECT_EQ(Part("MasageHaikei")->GetComponent<RectTransform>()->size(),
              engine::Vector2(window->_size.x + 50.0f, window->_size.y + 50.0f));
    // 1.9 and then 0.2 more seconds bracket the toast's two seconds.
    game.StepSeconds(1.9f);
    EXPECT_EQ(Dialogs(), 1);
    game.StepSeconds(0.2f);
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(DialogTest, ScreenUnderAToastStillTakesTouches) {
    // The toast's panel lies over the button but does not take the pointer once it has a picture;
    // a plain panel does, so touch beside the toast's text.
    host->Message_Put("Hi");
    game.Step();
    // The screen's centre is (320, 568). The button reaches 150 to each side of its middle, so a
    // point 140 to the right is still on it.
    game.Press({320.0f + 140.0f, 568.0f - 350.0f});
    game.Release({320.0f + 140.0f, 568.0f - 350.0f});
    EXPECT_EQ(Clicks(), 1);
}

// The toast goes through the same host as the dialog but must not replace the caller and method
// that the open buttons answer to.
TEST_F(DialogTest, AToastOverAnOpenDialogLeavesItsButtonsAnsweringTheirCaller) {
    Ask({"Later", "Rate"});
    host->Message_Put("Saved!");
    game.Step();
    ASSERT_TRUE(game.Click("Btn_1"));
    EXPECT_EQ(caller->answers, std::vector<int>{1});
}

TEST_F(DialogTest, HostIsKeptAcrossLoadsAndALaterOneGoes) {
    engine::SceneManager::LoadScene("Next");
    // The old host must survive the load, because the pointers taken from it stay in use, and the
    // new scene's host must give way to it.
    game.Step(2);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(Canvas_MessageMnagaer::kTag).size(), 1u);
    EXPECT_NE(GameObject::Find("Host"), nullptr);
    EXPECT_EQ(GameObject::Find("Host_Next"), nullptr);
}

// The index is read from the button's name, so a name with no number after the underscore, or no
// underscore, gives no answer. The last call shows that the dialog still works afterwards.
TEST_F(DialogTest, AButtonNameWithoutAnIndexIsLoggedAndNotAnswered) {
    Ask({"OK"});
    window->btn_Down("Btn_x");
    window->btn_Down("Btn");
    EXPECT_TRUE(caller->answers.empty());
    EXPECT_TRUE(game.LogContains("is not a dialog button"));
    window->btn_Down("Btn_0");
    EXPECT_EQ(caller->answers, std::vector<int>{0});
}

struct AreaCase {
    int characters;
    int lines;
};

class TextAreaTest : public DialogTest, public testing::WithParamInterface<AreaCase> {};

// The line count is characters / 16 + 1 in whole numbers, so a text that exactly fills its line
// gets one more: 16 characters give 400 by 64, while 15 give 375 by 32.
TEST_P(TextAreaTest, TextIsBrokenIntoLinesOfTheMeasuredWidth) {
    // Fixed metrics replace the measured ones, so the expected sizes do not depend on the font.
    window->_moji_cnt_max = 16;
    window->_font_wh = {25.0f, 32.0f};
    window->MassageWindow_Put("", std::string(static_cast<std::size_t>(GetParam().characters), 'a'), 0,
                              caller->gameObject(), 0.0f, std::nullopt);
    const float columns = static_cast<float>(std::min(GetParam().characters, 16));
    EXPECT_EQ(window->_size, engine::Vector2(25.0f * columns, 32.0f * static_cast<float>(GetParam().lines)));
}

INSTANTIATE_TEST_SUITE_P(Lengths, TextAreaTest,
                         testing::Values(AreaCase{15, 1}, AreaCase{16, 2}, AreaCase{17, 2}, AreaCase{32, 3}));

// Six characters take 18 bytes in UTF-8. Counted as characters they give one line of 6 * 25 = 150;
// counted as bytes they would wrap to two lines of 400.
TEST_F(DialogTest, CharactersAreCountedNotBytes) {
    window->_moji_cnt_max = 16;
    window->_font_wh = {25.0f, 32.0f};
    window->MassageWindow_Put("", "どうぶつえん", 0, caller->gameObject(), 0.0f, std::nullopt);
    EXPECT_EQ(window->_size, engine::Vector2(150.0f, 32.0f));
}

TEST_F(DialogTest, LineLengthComesFromTheMeasuredFont) {
    EXPECT_GT(window->_font_wh.x, 0.0f);
    // The character width is rounded up before dividing, so a full line stays within 400: a width
    // of 24.3 counts as 25 and gives 16 characters.
    EXPECT_EQ(window->_moji_cnt_max, static_cast<int>(400 / std::ceil(window->_font_wh.x)));
}

}  // namespace
