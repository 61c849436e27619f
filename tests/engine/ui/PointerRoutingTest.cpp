/*
 * Follows pointer input from press to release and checks which element hears of it, when a button
 * fires and how its tint shows its state. The fixture builds one scene with two pads and a button,
 * whose callbacks write to two shared lists that the tests compare with the expected order. Later
 * tests add a dragging parent, handlers bound by method name, and canvas groups. Input takes
 * effect as frames run, so changes made by hand are followed by a Step or by an input call before
 * they are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Two pads side by side that write what they hear, and a button with a label child.
class PointerRoutingTest : public ::testing::Test {
  protected:
    // Centres of the elements on the 640 x 1136 canvas: the pads sit 150 either side of x 320, and
    // the button is 268 below y 568, at 300. kNowhere is above the pads, which end at y 668.
    static constexpr Vector2 kLeft{170, 568};
    static constexpr Vector2 kRight{470, 568};
    static constexpr Vector2 kButton{320, 300};
    static constexpr Vector2 kNowhere{320, 1000};

    // Static, because Build is a static function and its callbacks have no fixture to write to.
    // The lists outlive a test, so SetUp empties them.
    static inline std::vector<std::string> heard;
    static inline std::vector<int> presses;

    static void Build(Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (const char* name : {"Left", "Right"}) {
            GameObject* pad = GameObject::Create(name, canvas);
            RectTransform::Add(pad, {std::string(name) == "Left" ? -150.0f : 150.0f, 0}, {200, 200});
            pad->AddComponent<Image>("Pad");
            auto* trigger = pad->AddComponent<EventTrigger>();
            // The callbacks each keep a copy of this string, as they run long after the loop has
            // ended.
            const std::string tag = name;
            trigger->Add(EventTriggerType::PointerDown,
                         [tag](const PointerEventData&) { heard.push_back(tag + " down"); });
            trigger->Add(EventTriggerType::PointerUp,
                         [tag](const PointerEventData&) { heard.push_back(tag + " up"); });
            trigger->Add(EventTriggerType::PointerClick,
                         [tag](const PointerEventData&) { heard.push_back(tag + " click"); });
        }
        GameObject* button = GameObject::Create("Btn_Put", canvas);
        RectTransform::Add(button, {0, -268}, {240, 80});
        button->AddComponent<Image>(Color::white());
        auto* press = button->AddComponent<Button>();
        press->AddListener([] { presses.push_back(1); });
        // The label takes the pointer too; the press still belongs to the button above it.
        GameObject* label = GameObject::Create("Text", button);
        RectTransform::Add(label, {0, 0}, {200, 60});
        label->AddComponent<Text>("Put", 24);
    }

    void SetUp() override {
        heard.clear();
        presses.clear();
    }

    testing::HeadlessGame game_{
        {.scene = "Routing", .registerScenes = [] { SceneManager::RegisterScene("Routing", Build); }}};
};

TEST_F(PointerRoutingTest, ReleaseGoesToTheElementThatTookThePress) {
    game_.Press(kLeft);
    game_.Move(kRight);
    game_.Release(kRight);
    // The left pad gets the release although the pointer is over the right one, and there is no
    // click, since press and release met different elements.
    EXPECT_EQ(heard, (std::vector<std::string>{"Left down", "Left up"}));
}

TEST_F(PointerRoutingTest, ClickNeedsPressAndReleaseOnTheSameElement) {
    game_.Press(kRight);
    game_.Release(kRight);
    // This press reaches no pad, so the release over the left pad leaves no trace in the list.
    game_.Press(kNowhere);
    game_.Release(kLeft);
    EXPECT_EQ(heard, (std::vector<std::string>{"Right down", "Right up", "Right click"}));
}

TEST_F(PointerRoutingTest, PressAndReleaseInOneFrameStillClick) {
    // Both events wait for the same Step and have to be handled in the order they were queued.
    game_.QueuePointer(InputEvent::Type::PointerDown, kLeft);
    game_.QueuePointer(InputEvent::Type::PointerUp, kLeft);
    game_.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Left down", "Left up", "Left click"}));
}

TEST_F(PointerRoutingTest, DestroyedPressTargetGetsNothingAndNothingBreaks) {
    game_.Press(kLeft);
    GameObject::Destroy(GameObject::Find("Left"));
    // Gives the destroy a frame to take effect while the press is still held, so the release has
    // no target left.
    game_.Step();
    game_.Release(kLeft);
    EXPECT_EQ(heard, (std::vector<std::string>{"Left down"}));
}

// A list under the button that follows drags, as a scroll view does.
class DragFollower : public Component, public PointerDragHandler {
  public:
    std::vector<std::string> seen;
    void OnBeginDrag(const PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { seen.push_back("end"); }
};

TEST_F(PointerRoutingTest, ADragTakenByAParentLetsGoOfThePressWithoutAClick) {
    GameObject* list = GameObject::Create("List", GameObject::Find("Canvas"));
    list->AddComponent<RectTransform>()->Stretch();
    auto* follower = list->AddComponent<DragFollower>();
    // Puts the list above the button in the tree, so a drag that starts on the button can pass up
    // to it. The list fills the canvas, which leaves the button at kButton.
    GameObject::Find("Btn_Put")->SetParent(list);
    auto* button = GameObject::Find("Btn_Put")->GetComponent<Button>();

    game_.Press(kButton);
    game_.Move(kButton + Vector2(0, 4));  // under the threshold: still a press
    EXPECT_TRUE(follower->seen.empty());
    EXPECT_TRUE(button->pressed());
    game_.Move(kButton + Vector2(0, 40));
    EXPECT_FALSE(button->pressed()) << "the drag took the pointer";
    // Back on the button where the press began: this would be a click had the drag not taken the
    // pointer.
    game_.Release(kButton);
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(follower->seen, (std::vector<std::string>{"begin", "drag", "drag", "end"}));

    follower->seen.clear();
    game_.Press(kButton);
    game_.Release(kButton);
    EXPECT_EQ(presses.size(), 1u) << "a tap without moving still clicks";
    EXPECT_TRUE(follower->seen.empty());
}

TEST_F(PointerRoutingTest, ButtonFiresThroughItsLabelAndShowsItsPressedTint) {
    auto* button = GameObject::Find("Btn_Put")->GetComponent<Button>();
    auto* image = GameObject::Find("Btn_Put")->GetComponent<Image>();
    // The label is centred on the button, so the press lands on the label and has to climb to its
    // parent.
    game_.Press(kButton);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->stateTint, button->pressedColor);
    EXPECT_TRUE(presses.empty()) << "a button fires on release, not on press";
    game_.Release(kButton);
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(image->stateTint, button->normalColor);
}

// A screen whose buttons call its methods by name, with the argument the scene gave each. Its names are
// in its class table, so they exist before any Awake.
class Shelf : public Component {
  public:
    // Maps a name to a member function for the whole class; AddListener and SendMessage find
    // methods through it, and a name that is not bound here counts as missing.
    static void Methods(MethodTable<Shelf>& table) { table.Bind("Btn_Put", &Shelf::Btn_Put); }
    std::vector<int> put;
    bool woke = false;
    void Awake() override { woke = true; }
    void Btn_Put(int slot) { put.push_back(slot); }
};

TEST_F(PointerRoutingTest, HandlersBoundByNameGetTheirArgumentAndAMissingMethodIsLogged) {
    auto* shelf = GameObject::Find("Canvas")->AddComponent<Shelf>();
    auto* button = GameObject::Find("Btn_Put")->GetComponent<Button>();
    // Drops the listener from Build, leaving just the two wired by name. The missing second name
    // must not keep the first from getting its 3.
    button->RemoveAllListeners();
    button->AddListener(shelf, "Btn_Put", 3);
    button->AddListener(shelf, "Btn_Take", 3);
    ASSERT_TRUE(game_.Click("Btn_Put"));
    EXPECT_EQ(shelf->put, std::vector<int>{3});
    EXPECT_TRUE(game_.LogContains("has no method \"Btn_Take\""));

    // Destroys the component alone; the button keeps its listeners, which now refer to a screen
    // that is gone. The shelf pointer must not be used after this.
    GameObject::Destroy(shelf);
    game_.Step();
    ASSERT_TRUE(game_.Click("Btn_Put")) << "a handler on a destroyed screen is skipped";
}

// A builder wiring a name the screen lacks hears of it while it builds, before any press: at once, whether
// the screen is built in the same build and has not woken yet, or was awake before the build began.
TEST_F(PointerRoutingTest, AWiringTypoIsReportedWhereItIsWired) {
    // Form 0 adds the screen inside the build scope, where Awake has yet to run; form 1 adds it
    // beforehand, so it is already awake.
    for (int form = 0; form < 2; ++form) {
        // Without this, the message logged in form 0 would satisfy the check in form 1.
        game_.ClearLog();
        GameObject* holder = GameObject::Create("Shelf");
        Shelf* awake = form == 1 ? holder->AddComponent<Shelf>() : nullptr;
        {
            BuildScope build;
            Shelf* screen = awake ? awake : holder->AddComponent<Shelf>();
            auto* button = GameObject::Create("Btn_Typo")->AddComponent<Button>();
            button->AddListener(screen, "Btn_Put", 1);
            button->AddListener(screen, "Btn_Putt", 1);
            EXPECT_EQ(screen->woke, form == 1) << "form " << form;
            EXPECT_TRUE(game_.LogContains("Button 'Btn_Typo': 'Shelf' has no method \"Btn_Putt\""))
                << "form " << form;
        }
        // The closing quote matters: it keeps the search from matching the longer name "Btn_Putt".
        EXPECT_FALSE(game_.LogContains("\"Btn_Put\"")) << "form " << form;
        GameObject::Destroy(holder);
        game_.Step();
    }
}

TEST_F(PointerRoutingTest, AClassTableAnswersMessagesAndRefusesAWrongArgument) {
    auto* shelf = GameObject::Create("Shelf")->AddComponent<Shelf>();
    EXPECT_TRUE(shelf->HasBound("Btn_Put"));
    shelf->SendMessage("Btn_Put", 4);
    // The bound method takes an int, so the string is logged and dropped, and the list still holds
    // just the 4.
    shelf->SendMessage("Btn_Put", std::string("four"));
    EXPECT_EQ(shelf->put, std::vector<int>{4});
    EXPECT_TRUE(game_.LogContains("the method takes int, the message carries string"));
}

TEST_F(PointerRoutingTest, NonInteractableButtonsIgnoreClicksButStillBlock) {
    GameObject* object = GameObject::Find("Btn_Put");
    object->GetComponent<Button>()->interactable = false;
    // Click returns true because it found the object, even though no listener runs; the empty list
    // is the real check.
    ASSERT_TRUE(game_.Click("Btn_Put"));
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(object->GetComponent<Image>()->stateTint, object->GetComponent<Button>()->disabledColor);

    // Switched back on, so that the group added next is the one thing that can stop the click.
    object->GetComponent<Button>()->interactable = true;
    object->AddComponent<CanvasGroup>()->interactable = false;
    ASSERT_TRUE(game_.Click("Btn_Put"));
    EXPECT_TRUE(presses.empty()) << "a canvas group that is not interactable disables its buttons";
}

// A button asks every frame: a group that comes or goes above it, and a picture that replaces its
// own, count from the next frame as they would on the first.
TEST_F(PointerRoutingTest, GroupsAndPicturesThatComeLaterStillDecideTheTint) {
    GameObject* object = GameObject::Find("Btn_Put");
    auto* button = object->GetComponent<Button>();
    game_.Step();
    EXPECT_EQ(object->GetComponent<Image>()->stateTint, button->normalColor);

    // The group goes on the canvas, the button's parent, so the button has to look above its own
    // object.
    auto* group = GameObject::Find("Canvas")->AddComponent<CanvasGroup>();
    group->interactable = false;
    game_.Step();
    EXPECT_EQ(object->GetComponent<Image>()->stateTint, button->disabledColor);
    GameObject::Destroy(group);
    game_.Step();
    EXPECT_EQ(object->GetComponent<Image>()->stateTint, button->normalColor);

    GameObject::Destroy(object->GetComponent<Image>());
    game_.Step();
    // Set so that the new picture's expected tint differs from the normal one; a button still
    // holding the old picture would leave the new one untinted.
    button->interactable = false;
    auto* replaced = object->AddComponent<Image>(Color::white());
    game_.Step();
    EXPECT_EQ(replaced->stateTint, button->disabledColor);
}

}  // namespace
}  // namespace engine
