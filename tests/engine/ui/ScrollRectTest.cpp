/*
 * Drives a ScrollRect with simulated finger input and checks where its content comes to rest. Boot
 * starts a fresh game on the scene from BuildScrollScene, looks up the view and its content, and
 * records reported positions in events_. The tests then drag or set a position directly and read
 * the result through y(). With 2000 units of content in a view 600 high, y runs from 0 at the top
 * to 1400 at the end, while the normalized position runs the other way, from 1 to 0.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Scrollbar;
using engine::ScrollRect;
using engine::Vector2;

// A 400 x 600 view in the middle of the screen over a list 2000 high, resting at its top.
void BuildScrollScene(engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* view = GameObject::Create("View", canvas);
    RectTransform::Add(view, {0, 0}, {400, 600});
    view->AddComponent<engine::Image>(engine::Color::clear());
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* list = GameObject::Create("Content", view);
    auto* content = list->AddComponent<RectTransform>();
    // Anchors on the view's top edge with a width delta of 0 make the list as wide as the view.
    // With the pivot at the list's own top, y 0 means top on top, and a positive y moves the list
    // up.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 2000};
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
}

class ScrollRectTest : public testing::Test {
  protected:
    void SetUp() override { Boot(); }

    void Boot() {
        // The old game goes first: assigning straight from make_unique would build the new one
        // while the old one still lived. Pointers into the old scene are looked up again below.
        game_.reset();
        engine::testing::HeadlessOptions options;
        options.scene = "ScrollTest";
        options.registerScenes = [] { engine::SceneManager::RegisterScene("ScrollTest", BuildScrollScene); };
        game_ = std::make_unique<engine::testing::HeadlessGame>(options);
        scroll_ = GameObject::Find("View")->GetComponent<ScrollRect>();
        content_ = GameObject::Find("Content")->GetComponent<RectTransform>();
        events_.clear();
        scroll_->onValueChanged.AddListener([this](Vector2 position) { events_.push_back(position); });
        game_->Step();
    }

    void Frames(int count) { game_->Step(count); }
    // Press, one move a frame along the line, hold still, release.
    void Drag(Vector2 from, Vector2 to, int moves, int holdFrames = 0) {
        game_->Press(from);
        // Starts at 1 because the press already stands at the first point. From 400 to 700 in 6
        // moves gives 450, 500 and so on up to 700.
        for (int i = 1; i <= moves; ++i)
            game_->Move(Vector2::Lerp(from, to, static_cast<float>(i) / moves));
        Frames(holdFrames);
        game_->Release(to);
    }
    float y() const { return content_->anchoredPosition().y; }

    std::unique_ptr<engine::testing::HeadlessGame> game_;
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    std::vector<Vector2> events_;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerAndReportsItsPosition) {
    scroll_->inertia = false;
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(events_.empty());
    Drag({320, 400}, {320, 700}, 6);
    EXPECT_FLOAT_EQ(y(), 300.0f);
    // The range is 2000 - 600 = 1400; 300 of it is scrolled away, so 1100 / 1400, about 0.786, is
    // left.
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1100.0f / 1400.0f, 1e-4);
    ASSERT_FALSE(events_.empty());
    EXPECT_NEAR(events_.back().y, 1100.0f / 1400.0f, 1e-4);
    Frames(30);
    EXPECT_FLOAT_EQ(y(), 300.0f);  // without inertia a release leaves it where it is
}

TEST_F(ScrollRectTest, EdgesAreElasticOrClamped) {
    struct Case {
        ScrollRect::MovementType type;
        float startY;
        Vector2 from, to;
        // Bounds for y while the finger is still down, then the value it must settle at after the
        // release. Equal bounds demand an exact position.
        float whileHeldMin, whileHeldMax, rest;
    };
    const std::vector<Case> cases = {
        // Pulled 300 down past the top: gives way by less, springs back to the top.
        {ScrollRect::MovementType::Elastic, 0.0f, {320, 700}, {320, 400}, -299.0f, -1.0f, 0.0f},
        // From 1000, pushed 800 up past the end at 1400: stops at the end exactly.
        {ScrollRect::MovementType::Clamped, 1000.0f, {320, 300}, {320, 1100}, 1400.0f, 1400.0f, 1400.0f},
        {ScrollRect::MovementType::Unrestricted, 0.0f, {320, 700}, {320, 400}, -300.0f, -300.0f, -300.0f},
    };
    for (const Case& c : cases) {
        Boot();
        scroll_->inertia = false;
        scroll_->movementType = c.type;
        content_->SetAnchoredPosition({0, c.startY});
        game_->Press(c.from);
        game_->Move(c.to);
        EXPECT_GE(y(), c.whileHeldMin) << static_cast<int>(c.type);
        EXPECT_LE(y(), c.whileHeldMax) << static_cast<int>(c.type);
        game_->Release(c.to);
        Frames(120);
        EXPECT_NEAR(y(), c.rest, 0.5f) << static_cast<int>(c.type);
    }
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndComesToRestInside) {
    // Two moves over 200 units leave the content fast at the release. Inertia stays as the
    // component has it, unlike in the other drag tests.
    Drag({320, 300}, {320, 500}, 2);
    const float released = y();
    Frames(5);
    EXPECT_GT(y(), released + 10.0f);
    Frames(600);
    EXPECT_EQ(scroll_->velocity(), Vector2());
    EXPECT_GE(y(), 0.0f);
    EXPECT_LE(y(), 1400.0f + 0.5f);
}

TEST_F(ScrollRectTest, SidewaysDragMovesOnlyEnabledAxes) {
    scroll_->inertia = false;
    Drag({200, 400}, {400, 600}, 4);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(y(), 200.0f);
}

TEST_F(ScrollRectTest, AttachedScrollBarFollowsAndDrivesTheViewUntilDetached) {
    scroll_->inertia = false;
    GameObject* barObject = GameObject::Create("Scrollbar", scroll_->gameObject());
    RectTransform::Add(barObject, {190, 0}, {20, 600});
    GameObject* handle = GameObject::Create("Handle", barObject);
    auto* bar = barObject->AddComponent<Scrollbar>();
    bar->handleRect = handle->AddComponent<RectTransform>();
    scroll_->SetVerticalScrollbar(bar);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->size(), 0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // The handle takes the visible share of the bar: 600 / 2000 = 0.3, and 0.3 × 600 = 180.
    EXPECT_FLOAT_EQ(bar->handleRect->canvasRect().height, 180.0f);

    Drag({320, 400}, {320, 750}, 5);
    EXPECT_FLOAT_EQ(bar->value(), scroll_->verticalNormalizedPosition());

    // No frame runs between this and the check, so setting the bar has to move the content at
    // once.
    bar->SetValue(0.0f);
    EXPECT_FLOAT_EQ(y(), 1400.0f);

    scroll_->SetVerticalScrollbar(nullptr);
    EXPECT_EQ(scroll_->verticalScrollbar(), nullptr);
    // While attached, this would bring the content back to 0. The frame after it shows that the
    // view no longer follows the bar later either.
    bar->SetValue(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(y(), 1400.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 700.0f);
    scroll_->SetNormalizedPosition({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(y(), 1400.0f);
    Frames(1);
    ASSERT_FALSE(events_.empty());
    EXPECT_FLOAT_EQ(events_.back().y, 0.0f);
}

}  // namespace
