/*
 * Boots a small scrolling bar of pictures in a headless game and checks how its pool of buttons
 * behaves. BuildBar lays out the scene by hand and wires it into Btn_Gloop, Boot runs it for one
 * step, and the tests then drag, press and click at screen positions. The central check is
 * ExpectPicturesMatchTheirPlaces: it works out from each button's position which picture belongs
 * there, so it holds however the pool has been shuffled. Clicks are followed through two channels,
 * the item numbers AskedList collects and a counter bumped by the template's own listener.
 */
#include "foundation/Btn_Gloop.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Resources.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "foundation/Page_Gloop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kButton{100.0f, 90.0f};
constexpr float kGap = 4.0f;
// Distance between the left edges of neighbouring buttons: 100 + 4 = 104. Button n is therefore
// centred at x = 50 + 104 * n, which is the formula the tests turn round to find a button's place.
constexpr float kPitch = kButton.x + kGap;

// The list the bar drives: remembers which lists it was asked for.
class AskedList : public Page_Gloop {
  public:
    std::vector<int> asked;
    void Btn_Put(int nam) override { asked.push_back(nam); }
};

// Clicks heard by what the scene bound on the button template itself (a click sound, say).
int templateClicks = 0;

// Puts the whole hierarchy together before the bar's first step: canvas, masked 560 x 100 view,
// content, template button, scrollbar. Btn_Gloop is added last and its fields are filled
// afterwards, so everything it points to already exists by then.
void BuildBar(int pictures) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* view = GameObject::Create("Bar_View", canvas);
    RectTransform::Add(view, {0, 0}, {560, 100});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* contentObject = GameObject::Create("Content", view);
    auto* content = contentObject->AddComponent<RectTransform>();
    // Anchors and pivot sit at the top left, so content widens to the right and positions inside
    // it count from its left edge. The template gets the same anchors, which gives the first
    // button the centre (50, -45).
    content->anchorMin = content->anchorMax = {0.0f, 1.0f};
    content->pivot = {0.0f, 1.0f};
    content->sizeDelta = {560, 100};
    scroll->content = content;
    GameObject* picture = engine::Resources::Build(
        [](GameObject* parent) {
            GameObject* object = GameObject::Create("Picture", parent);
            auto* place = object->AddComponent<RectTransform>(kButton);
            place->anchorMin = place->anchorMax = {0.0f, 1.0f};
            object->AddComponent<engine::Image>();
            // This listener belongs to the template rather than to the bar. It lets a test tell
            // whether the bar keeps foreign listeners when it gives a button a new item.
            object->AddComponent<engine::Button>()->AddListener([] { ++templateClicks; });
            GameObject* label = GameObject::Create("Text", object);
            RectTransform::Add(label, {0, 0}, kButton);
            label->AddComponent<engine::Text>()->raycastTarget = false;
            return object;
        },
        contentObject);
    GameObject* scrollbar = GameObject::Create("Scrollbar", canvas);
    RectTransform::Add(scrollbar, {0, -60}, {560, 12});
    scroll->SetHorizontalScrollbar(scrollbar->AddComponent<engine::Scrollbar>());

    auto* bar = canvas->AddComponent<Btn_Gloop>();
    for (int i = 0; i < pictures; ++i)
        bar->_btn_Sprite.push_back("Pic_" + std::to_string(i));
    // The spacing must be the same kGap that kPitch is built from, otherwise the places computed
    // in the tests no longer line up with the buttons.
    bar->_btn_Yohaku = static_cast<int>(kGap);
    bar->_btn_Pre = picture;
    bar->_btn_Put = contentObject;
    bar->_btn_ScrollContent = content;
    bar->_btn_ScrollView = view->GetComponent<RectTransform>();
    bar->_btn_ScrollView_ScrollRect = scroll;
    bar->_btn_Scrollbar = scrollbar;
    bar->_page_Gloop = GameObject::Create("List")->AddComponent<AskedList>();
}

class PictureBarTest : public testing::Test {
  protected:
    // Starts a bar with the given number of pictures. The click counter lives outside the fixture
    // and would carry over from an earlier test, so it is zeroed first. The objects can be looked
    // up only after the step, once the scene has been built.
    void Boot(int pictures) {
        templateClicks = 0;
        engine::testing::HeadlessOptions options;
        options.scene = "Bar";
        options.registerScenes = [pictures] {
            engine::SceneManager::RegisterScene("Bar", [pictures](engine::Scene&) { BuildBar(pictures); });
        };
        game = std::make_unique<engine::testing::HeadlessGame>(options);
        game->Step();
        bar = GameObject::FindObjectOfType<Btn_Gloop>();
        list = GameObject::FindObjectOfType<AskedList>();
    }
    static std::string Picture(const engine::Ref<GameObject>& button) {
        return button->GetComponent<engine::Image>()->sprite;
    }
    // Every button shows the picture of the place it stands in, and a click on it asks for that item.
    void ExpectPicturesMatchTheirPlaces() {
        for (const auto& button : bar->_btn) {
            // Reverses the layout formula: a button at x = 258 gives (258 - 50) / 104 = 2, so it
            // must show Pic_2. Rounding absorbs small float errors. Positions are relative to the
            // content, so scrolling the content does not disturb the result.
            const int place =
                static_cast<int>(std::lround((button->transform().localPosition.x - kButton.x / 2) / kPitch));
            EXPECT_EQ(Picture(button), "Pic_" + std::to_string(place)) << button->name();
        }
    }
    // Runs 180 steps so that movement left over from a drag or a pull can come to rest before
    // anything is checked.
    void Settle() { game->Step(180); }

    std::unique_ptr<engine::testing::HeadlessGame> game;
    Btn_Gloop* bar = nullptr;
    AskedList* list = nullptr;
};

TEST_F(PictureBarTest, FewPicturesGetOneButtonEachAndNoScrolling) {
    Boot(3);
    ASSERT_EQ(bar->_btn.size(), 3u);
    EXPECT_FALSE(bar->_btn_ScrollMove);
    EXPECT_FALSE(bar->_btn_Scroll_Active);
    EXPECT_FALSE(bar->_btn_Scrollbar->activeSelf());
    EXPECT_EQ(bar->_btn[2]->name(), "BTN_2");
    // Third button: x = 50 + 2 * 104 = 258, and y = -45 is half the button height below the top
    // edge.
    EXPECT_EQ(bar->_btn[2]->transform().localPosition, engine::Vector3(258.0f, -45.0f, 0.0f));
    // Three buttons and the two gaps between them, 308 wide, with no gap after the last one. The
    // height does include one gap: 90 + 4 = 94.
    EXPECT_EQ(bar->_btn_ScrollContent->size(), Vector2(3 * kButton.x + 2 * kGap, kButton.y + kGap));
    EXPECT_FALSE(bar->_btn_Pre->activeSelf());
    // A 250 pixel drag on a bar that has nothing to scroll must leave every button with its own
    // picture.
    game->Drag({300, 568}, {50, 568}, 6);
    Settle();
    ExpectPicturesMatchTheirPlaces();
}

TEST_F(PictureBarTest, ManyPicturesGetAPoolOneLargerThanTheView) {
    Boot(10);
    EXPECT_TRUE(bar->_btn_ScrollMove);
    // The sixth button covers the moment when one picture is partly out on the left and another
    // partly in on the right.
    EXPECT_EQ(bar->_btn.size(), 6u);  // 560 / 104 = 5 fit
    EXPECT_TRUE(bar->_btn_Scrollbar->activeSelf());
    ExpectPicturesMatchTheirPlaces();
}

TEST_F(PictureBarTest, AClickAsksTheListForThatPicturesItem) {
    Boot(10);
    ASSERT_TRUE(game->Click("BTN_3"));
    EXPECT_EQ(list->asked, std::vector<int>{3});
}

TEST_F(PictureBarTest, TheTemplatesOwnClickHandlersStayWhenAButtonShowsAnotherPicture) {
    Boot(10);
    // Drags 260 pixels to the left in 20 moves, two and a half pitches, so at least two buttons
    // leave the view and are reused on the right.
    game->Drag({500, 568}, {500 - 2.5f * kPitch, 568}, 20);
    Settle();
    // _btn_Hai_Max is an index into the pool, not a picture number. After this drag it names a
    // button that has been moved round, which is the one whose click had to be bound again.
    GameObject* moved = bar->_btn[static_cast<std::size_t>(bar->_btn_Hai_Max)].get();
    ASSERT_TRUE(game->Click(moved->name()));
    // Adding the new item without removing the old one would ask twice. Removing every listener
    // would ask once but leave templateClicks at 0, so the two checks are needed together.
    EXPECT_EQ(list->asked.size(), 1u) << "one item asked for per click";
    EXPECT_EQ(templateClicks, 1);
}

TEST_F(PictureBarTest, ScrollingMovesButtonsRoundAndTheirClicksFollowThePicture) {
    Boot(10);
    game->Drag({500, 568}, {500 - 2.5f * kPitch, 568}, 20);
    Settle();
    // 260 / 104 = 2.5, so two whole pitches have gone by. The check is a lower bound because the
    // content may travel further after the release.
    EXPECT_GE(bar->_btn_Nam_Small, 2);
    ExpectPicturesMatchTheirPlaces();
    GameObject* moved = bar->_btn[static_cast<std::size_t>(bar->_btn_Hai_Max)].get();
    ASSERT_TRUE(game->Click(moved->name()));
    const int place =
        static_cast<int>(std::lround((moved->transform().localPosition.x - kButton.x / 2) / kPitch));
    EXPECT_EQ(list->asked, std::vector<int>{place});
    // The pool starts on places 0 to 5, so place 6 or higher can be reached only by a button that
    // was moved there.
    EXPECT_GE(place, 6) << "a button that came round from the left";
    // The same distance back has to return the pool to its starting position, which exercises the
    // moves from right to left.
    game->Drag({100, 568}, {100 + 2.5f * kPitch, 568}, 20);
    Settle();
    EXPECT_EQ(bar->_btn_Nam_Small, 0);
    ExpectPicturesMatchTheirPlaces();
}

TEST_F(PictureBarTest, PullingPastEitherEndLeavesNoStalePicture) {
    Boot(10);
    // Holds the pointer down and pulls 800 pixels to the right, away from the first picture. The
    // pictures are checked while still held, when the content lies past its end, and again after
    // it has settled.
    game->Press({100, 568});
    for (int i = 1; i <= 20; ++i)
        game->Move({100.0f + 40.0f * static_cast<float>(i), 568});
    // Makes sure the content really was pulled by more than one pitch. Without that the check that
    // follows would pass without having tested anything.
    ASSERT_GT(bar->_btn_ScrollContent->transform().localPosition.x, kPitch);
    ExpectPicturesMatchTheirPlaces();
    game->Release({900, 568});
    Settle();
    ExpectPicturesMatchTheirPlaces();

    // Jumps to the right end, and the step lets the bar react before the same pull is repeated in
    // the other direction.
    bar->_btn_ScrollView_ScrollRect->SetHorizontalNormalizedPosition(1.0f);
    game->Step();
    game->Press({500, 568});
    for (int i = 1; i <= 20; ++i)
        game->Move({500.0f - 40.0f * static_cast<float>(i), 568});
    ExpectPicturesMatchTheirPlaces();
    game->Release({-300, 568});
    Settle();
    ExpectPicturesMatchTheirPlaces();
    // With 10 pictures and 6 buttons the last pool position starts at 10 - 6 = 4 and covers places
    // 4 to 9. A higher start would need pictures that do not exist.
    EXPECT_LE(bar->_btn_Nam_Small, 4) << "the last pool position shows the last picture";
}

}  // namespace
