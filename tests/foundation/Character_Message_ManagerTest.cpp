/*
 * Drives the message box the way a screen does: a request with text, labels, portrait and styles
 * goes in, a button is clicked, and the caller gets the button's index through a method bound by
 * name. BuildBoxScene wires the box by hand, Ask sends a request and runs a step, and Asker
 * records what comes back. The box handles one question at a time, so tests that ask again first
 * click a button to close it. Other cases cover requests that are refused or dropped and callers
 * that vanish.
 */
#include "foundation/Character_Message_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"  // Text owns its texture inline
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Tween_Poyon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;

// A screen that asks questions: records every answer, and may ask a follow-up from its answer.
class Asker : public engine::Component {
  public:
    std::vector<int> answers;
    bool followUp = false;
    // The box is handed only an object and the text "Message_Answer", so the method can be reached
    // only if it is bound here under exactly that name.
    static void Methods(engine::MethodTable<Asker>& table) {
        table.Bind("Message_Answer", &Asker::Message_Answer);
    }
    void Message_Answer(int index) {
        answers.push_back(index);
        if (!followUp) return;
        // Cleared before the follow-up goes out, so the answer to the second question does not
        // open a third one.
        followUp = false;
        GameObject::FindObjectOfType<Character_Message_Manager>()->Message_Moji_Set(
            "Second", 0, {"OK"}, gameObject(), "Message_Answer", false, {0});
    }
};

// Builds the box with everything visible and both buttons in the same spot. Closing the box and
// placing the buttons is left to the component, so the tests can see it happen.
void BuildBoxScene(engine::Scene&) {
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    GameObject* root = GameObject::Create("Character_Message");
    auto* box = root->AddComponent<Character_Message_Manager>();
    GameObject* canvas = GameObject::Create("Canvas_Message", root);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<RectTransform>();
    box->_canvas = canvas;
    GameObject* frame = GameObject::Create("Frame", canvas);
    RectTransform::Add(frame, {0, -150}, {580, 400});
    box->_tween_Poyon = frame->AddComponent<Tween_Poyon>();
    box->_text = GameObject::Create("Message_Text", frame)->AddComponent<engine::Text>();
    GameObject* portrait = GameObject::Create("Character", canvas);
    // The small starting size makes it visible later that the box gives the portrait the size of
    // its picture.
    RectTransform::Add(portrait, {-170, 150}, {10, 10});
    box->_character_Image = portrait->AddComponent<engine::Image>();
    box->_sprite_Image = {"Chara_A", "Chara_B", "Chara_C"};
    for (int i = 0; i < 2; ++i) {
        GameObject* button = GameObject::Create("Btn_Message" + std::to_string(i), frame);
        RectTransform::Add(button, {0, -120}, {260, 90});
        box->_btn_Image[static_cast<std::size_t>(i)] = button->AddComponent<engine::Image>();
        // Both buttons call the same method and differ only in the bound index, which is the
        // number the caller finally receives.
        button->AddComponent<engine::Button>()->AddListener(box, "Btn_Exit_End", i);
        box->_btn_Obj[static_cast<std::size_t>(i)] = button;
        GameObject* label = GameObject::Create("Text", button);
        RectTransform::Add(label, {0, 0}, {250, 80});
        box->_text_btn[static_cast<std::size_t>(i)] = label->AddComponent<engine::Text>();
    }
    GameObject::Create("Asker")->AddComponent<Asker>();
    // A second possible caller, used to show that an answer goes to the one who asked first.
    GameObject::Create("Other")->AddComponent<Asker>();
}

class MessageBoxTest : public testing::Test {
  protected:
    MessageBoxTest() {
        engine::testing::HeadlessOptions options;
        options.scene = "Box";
        options.registerScenes = [] { engine::SceneManager::RegisterScene("Box", BuildBoxScene); };
        game = std::make_unique<engine::testing::HeadlessGame>(options);
        game->Step();
        box = GameObject::FindObjectOfType<Character_Message_Manager>();
        asker = GameObject::Find("Asker")->GetComponent<Asker>();
    }
    // Sends a question to the box and runs one step. Without a caller given, the answer goes to
    // asker. The default of two styles is enough for one label as well as for two.
    void Ask(std::vector<std::string> labels, std::vector<int> styles = {0, 0}, int portrait = 1,
             bool poyo = false, Asker* caller = nullptr) {
        box->Message_Moji_Set("Question", portrait, labels, (caller ? caller : asker)->gameObject(),
                              "Message_Answer", poyo, styles);
        game->Step();
    }
    // Find passes over inactive objects, so a hidden canvas counts as closed although it still
    // exists. Button relies on the same behaviour and returns null for a hidden button.
    bool Open() const { return GameObject::Find("Canvas_Message") != nullptr; }
    static GameObject* Button(int i) { return GameObject::Find("Btn_Message" + std::to_string(i)); }
    // Returns a marker instead of reading through null, so a closed box shows up as a failed
    // comparison and not as a crash.
    static std::string TextOf(const char* name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<engine::Text>()->text : "(missing)";
    }
    std::string Label(std::size_t i) const { return box->_text_btn[i]->text; }

    std::unique_ptr<engine::testing::HeadlessGame> game;
    Character_Message_Manager* box = nullptr;
    Asker* asker = nullptr;
};

// The canvas was built active, so finding it closed after the first step shows that the box hid it
// by itself.
TEST_F(MessageBoxTest, EveryScenesBoxStartsClosed) {
    EXPECT_FALSE(Open());
    EXPECT_FALSE(box->_chk);
}

struct AnswerCase {
    std::vector<std::string> labels;
    int pressed;
};

// Takes the scene and helpers from MessageBoxTest and adds parameters through the interface class,
// since TestWithParam would bring in a second testing::Test base.
class MessageBoxAnswerTest : public MessageBoxTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, PressClosesTheBoxAndAnswersWithTheButtonIndex) {
    Ask(GetParam().labels);
    ASSERT_TRUE(Open());
    EXPECT_EQ(TextOf("Message_Text"), "Question");
    ASSERT_TRUE(game->Click("Btn_Message" + std::to_string(GetParam().pressed)));
    // Comparing the whole list also catches an answer that is delivered twice.
    EXPECT_EQ(asker->answers, std::vector<int>{GetParam().pressed});
    EXPECT_FALSE(Open());
    EXPECT_FALSE(box->_chk);
}

INSTANTIATE_TEST_SUITE_P(Labels, MessageBoxAnswerTest,
                         testing::Values(AnswerCase{{"Yes", "No"}, 1}, AnswerCase{{"Yes", "No"}, 0},
                                         AnswerCase{{"OK"}, 0}));

TEST_F(MessageBoxTest, TwoButtonsStandSideBySideAndOneStandsAlone) {
    Ask({"Yes", "No"});
    // The buttons are 260 wide and their centres 276 apart, which leaves a gap of 16 between them.
    EXPECT_EQ(Button(0)->transform().localPosition.x, -138.0f);
    EXPECT_EQ(Button(1)->transform().localPosition.x, 138.0f);
    EXPECT_EQ(Button(1)->transform().localPosition.y, Button(0)->transform().localPosition.y);
    EXPECT_EQ(Label(1), "No");
    // The box must be closed first, because a request made while it is open is dropped.
    ASSERT_TRUE(game->Click("Btn_Message0"));
    Ask({"OK"});
    // The single button has to come back to the middle from -138, so positions left by a previous
    // question must not stick.
    EXPECT_EQ(Button(0)->transform().localPosition.x, 0.0f);
    EXPECT_EQ(Button(1), nullptr) << "the second button hides";
    EXPECT_EQ(Label(0), "OK");
}

TEST_F(MessageBoxTest, PortraitShowsAtTwiceItsNativeSize) {
    // Index 2 picks the third sprite. The rectangle takes the picture's own 100 x 100, and the
    // doubling comes from the scale, so the portrait appears 200 x 200.
    Ask({"OK"}, {0}, 2);
    auto* portrait = box->_character_Image.get();
    EXPECT_EQ(portrait->sprite, "Chara_C");
    EXPECT_EQ(portrait->GetComponent<RectTransform>()->size(), engine::Vector2(100, 100));
    EXPECT_EQ(portrait->transform().localScale.x, 2.0f);
}

// The second request is made from inside the answer to the first. It succeeds only if the box has
// finished closing before it calls back; otherwise it would be dropped as a request during a
// running message.
TEST_F(MessageBoxTest, AnAnswerMayOpenTheNextBoxAtOnce) {
    asker->followUp = true;
    Ask({"OK"});
    ASSERT_TRUE(game->Click("Btn_Message0"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(TextOf("Message_Text"), "Second");
    ASSERT_TRUE(game->Click("Btn_Message0"));
    EXPECT_EQ(asker->answers, (std::vector<int>{0, 0}));
}

TEST_F(MessageBoxTest, ASecondRequestWhileOpenIsDroppedAndTheFirstCallerIsAnswered) {
    Ask({"Yes", "No"});
    Asker* other = GameObject::Find("Other")->GetComponent<Asker>();
    // Talks to the box directly while the first question is still open. The drop must be logged,
    // and neither the text nor the caller of the open question may change.
    box->Message_Moji_Set("Intruder", 0, {"OK"}, other->gameObject(), "Message_Answer", false, {0});
    EXPECT_TRUE(game->LogContains("★キャラクターメッセージは実行中です。"));
    EXPECT_EQ(TextOf("Message_Text"), "Question");
    ASSERT_TRUE(game->Click("Btn_Message1"));
    EXPECT_EQ(asker->answers, std::vector<int>{1});
    EXPECT_TRUE(other->answers.empty());
}

TEST_F(MessageBoxTest, StylesEnlargeOrDimAButton) {
    // Style 1 enlarges the first button to 1.1 and style 2 dims the second to grey 125. Each
    // button is also checked for not having picked up the other one's effect.
    Ask({"Yes", "No"}, {1, 2});
    EXPECT_FLOAT_EQ(Button(0)->transform().localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(Button(0)->transform().localScale.y, 1.1f);
    EXPECT_EQ(box->_btn_Image[0]->color, engine::Color::white());
    EXPECT_EQ(Button(1)->transform().localScale.x, 1.0f);
    EXPECT_EQ(box->_btn_Image[1]->color, engine::Color::From255(125, 125, 125));
    ASSERT_TRUE(game->Click("Btn_Message0"));
    // Style 0 has to undo both effects, since the same two buttons serve every question.
    Ask({"Yes", "No"}, {0, 0});
    EXPECT_EQ(Button(0)->transform().localScale.x, 1.0f);
    EXPECT_EQ(box->_btn_Image[1]->color, engine::Color::white());

    // A code the box does not know leaves that button as the last question left it.
    ASSERT_TRUE(game->Click("Btn_Message0"));
    // Applies the visible styles once more, so that keeping the last look can be told apart from
    // falling back to style 0.
    Ask({"Yes", "No"}, {1, 2});
    ASSERT_TRUE(game->Click("Btn_Message0"));
    Ask({"Yes", "No"}, {7, -1});
    EXPECT_TRUE(Open());
    EXPECT_FLOAT_EQ(Button(0)->transform().localScale.x, 1.1f);
    EXPECT_EQ(box->_btn_Image[1]->color, engine::Color::From255(125, 125, 125));
}

struct RefusedCase {
    int portrait;
    std::vector<std::string> labels;
    std::vector<int> styles;
};

class MessageBoxRefusalTest : public MessageBoxTest, public testing::WithParamInterface<RefusedCase> {};

// A refused request must leave the box closed and _chk false. If _chk stayed set, the good request
// at the end would be turned away too.
TEST_P(MessageBoxRefusalTest, ARequestWithoutItsPortraitOrStylesIsLoggedAndRefused) {
    Ask(GetParam().labels, GetParam().styles, GetParam().portrait);
    EXPECT_TRUE(game->LogContains("Character message refused"));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(box->_chk);
    Ask({"OK"}, {0});
    EXPECT_TRUE(Open()) << "the box still opens for the next good request";
}

// Portraits -1 and 3 lie just outside the three sprites, 0 to 2. The other two cases supply fewer
// styles than labels.
INSTANTIATE_TEST_SUITE_P(Requests, MessageBoxRefusalTest,
                         testing::Values(RefusedCase{-1, {"OK"}, {0}}, RefusedCase{3, {"OK"}, {0}},
                                         RefusedCase{0, {"Yes", "No"}, {0}}, RefusedCase{0, {"OK"}, {}}));

// Three labels have three styles and a valid portrait, so this is not a refusal: the problem is
// only logged and the question is still shown.
TEST_F(MessageBoxTest, UnsupportedLabelCountIsLoggedButTheBoxOpens) {
    Ask({"A", "B", "C"}, {0, 0, 0});
    EXPECT_TRUE(game->LogContains("ボタンの数が対応していない"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(TextOf("Message_Text"), "Question");
}

TEST_F(MessageBoxTest, ACallerGoneBeforeThePressGetsNoAnswer) {
    Ask({"OK"});
    GameObject::Destroy(asker->gameObject());
    // Lets the destruction take effect before the click, so the box meets a caller that is really
    // gone. It must still close.
    game->Step();
    ASSERT_TRUE(game->Click("Btn_Message0"));
    EXPECT_FALSE(Open());
}

// Asks twice, first without the bounce and then with it, and reads the last sound requested from
// the audio manager. The first opening must leave that name empty and the frame at its normal
// scale.
TEST_F(MessageBoxTest, BounceAndItsSoundComeOnlyWhenAskedFor) {
    GameObject* frame = box->_tween_Poyon->gameObject();
    AudioManager* audio = GameObject::FindObjectOfType<AudioManager>();
    Ask({"OK"}, {0}, 1, false);
    game->Step(10);
    EXPECT_EQ(audio->_nextSEName, "");
    EXPECT_EQ(frame->transform().localScale.x, 1.0f);
    ASSERT_TRUE(game->Click("Btn_Message0"));
    // The click's own sound replaces the empty name, so finding Poyon after the next request can
    // come only from that request.
    EXPECT_EQ(audio->_nextSEName, "Btn");
    Ask({"OK"}, {0}, 1, true);
    EXPECT_EQ(audio->_nextSEName, "Poyon");
    game->Step(10);
    // Ten steps into the bounce the frame must be larger than normal.
    EXPECT_GT(frame->transform().localScale.x, 1.0f);
}

}  // namespace
