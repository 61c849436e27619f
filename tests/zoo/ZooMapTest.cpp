/*
 * Drives the zoo's map by taps, drags and raw pointer events and checks that it comes to rest on a
 * whole page. The pages lie side by side on one strip, 640 pixels each, and the camera follows at
 * 6.4 units a page. A button or a released drag starts a slide; _moveChk is true while it runs,
 * _serect_nam holds the page, and PageX gives the strip's resting place. Tests therefore call
 * Settle after an input before they read the final position, and leave it out when they need a
 * slide still under way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/zoo/ZooFixture.h"
#include "zoo/Zoo_Canvas_Btn.h"

namespace zootest {
namespace {

using engine::Vector2;

class ZooMapTest : public ZooTest {};

TEST_F(ZooMapTest, TheMenuAndPageButtonsStandWhereTheTutorialPointsAtThem) {
    Load([](SaveData& save) { save.Stage_Open = 0; });
    const Vector2 tansaku = Local("Btn_Tansaku");
    EXPECT_NEAR(tansaku.x, 0.0f, 0.5f);
    EXPECT_NEAR(tansaku.y, 48.0f, 0.5f);
    const Vector2 labo = Local("Btn_Labo");
    EXPECT_NEAR(labo.x, -160.0f, 0.5f);
    EXPECT_NEAR(labo.y, 255.0f, 0.5f);
    const Vector2 page0 = Local("Btn_Zoo_0");
    const Vector2 page1 = Local("Btn_Zoo_1");
    EXPECT_NEAR(page0.x, -50.0f, 0.5f);
    EXPECT_NEAR(page0.y, -407.0f, 0.5f);
    EXPECT_NEAR(page1.x, 50.0f, 0.5f);
    EXPECT_NEAR(page1.y, -407.0f, 0.5f);
}

TEST_F(ZooMapTest, PageButtonsFormACentredRowOneAPage) {
    // The number of pages is the open area count plus two: 1 gives three buttons and 3 gives five.
    // They stand 100 pixels apart around zero, so an even count, such as two, starts at -50.
    const std::pair<int, std::vector<float>> cases[] = {{1, {-100.0f, 0.0f, 100.0f}},
                                                        {3, {-200.0f, -100.0f, 0.0f, 100.0f, 200.0f}}};
    for (const auto& [open, xs] : cases) {
        Load([open = open](SaveData& save) { save.Stage_Open = open; });
        for (std::size_t n = 0; n < xs.size(); ++n)
            EXPECT_NEAR(Local("Btn_Zoo_" + std::to_string(n)).x, xs[n], 0.5f) << open << " " << n;
        // The index one past the end must find nothing, which shows that no extra button was
        // built.
        EXPECT_FALSE(game->CentreOf("Btn_Zoo_" + std::to_string(xs.size())).has_value());
    }
}

TEST_F(ZooMapTest, APageButtonSlidesTheStripAndTheCameraFollowsOverThePens) {
    Load([](SaveData& save) { save.Stage_Open = 1; });
    ASSERT_TRUE(game->Click("Btn_Zoo_2"));
    Settle();
    EXPECT_EQ(map->_serect_nam, 2);
    // Page 2 rests at -1600: two page widths plus half a page to centre it.
    EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, -(640.0f * 2 + 320.0f));
    EXPECT_NEAR(CameraX(), 12.8f, 1e-4f);
    // The signboard of area 1's first pen is now under the player's finger.
    EXPECT_NEAR(Local("Btn_Kanban_1_0").x, -245.0f, 0.5f);
    ASSERT_TRUE(game->Click("Btn_Zoo_0"));
    Settle();
    EXPECT_NEAR(CameraX(), 0.0f, 1e-4f);
    EXPECT_NEAR(Local("Btn_Tansaku").y, 48.0f, 0.5f);
}

// The finger moves over the pens' rows, away from every button.
constexpr float kFingerY = 720.0f;

TEST_F(ZooMapTest, AFlickMovesOnePageAndStopsAtTheEnds) {
    Load([](SaveData& save) { save.Stage_Open = 2; });  // pages 0 to 3
    // 120 pixels are well under half a page, so position alone would return to page 0. The speed
    // of the drag is what turns the page.
    game->Drag({500.0f, kFingerY}, {380.0f, kFingerY}, 8);
    Settle();
    EXPECT_EQ(map->_serect_nam, 1);
    game->Drag({480.0f, kFingerY}, {330.0f, kFingerY}, 8);
    Settle();
    game->Drag({480.0f, kFingerY}, {330.0f, kFingerY}, 8);
    Settle();
    EXPECT_EQ(map->_serect_nam, 3);
    EXPECT_NEAR(CameraX(), 3 * 6.4f, 1e-3f);
    // On the last page a flick on settles on the last page again.
    game->Drag({480.0f, kFingerY}, {330.0f, kFingerY}, 8);
    Settle();
    EXPECT_EQ(map->_serect_nam, 3);
    EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, map->PageX(3));
    game->Drag({200.0f, kFingerY}, {340.0f, kFingerY}, 8);
    Settle();
    EXPECT_EQ(map->_serect_nam, 2);
}

TEST_F(ZooMapTest, ASlowDragSettlesOnTheNearestPage) {
    // Dragged slowly from page 1, 330 pixels on reach page 2, 310 return to page 1.
    const std::pair<float, int> cases[] = {{330.0f, 2}, {310.0f, 1}};
    for (const auto& [distance, page] : cases) {
        Load([](SaveData& save) { save.Stage_Open = 2; });
        ASSERT_TRUE(game->Click("Btn_Zoo_1"));
        Settle();
        const float from = 480.0f;
        game->Press({from, kFingerY});
        // Spread over 45 frames the finger moves about 7 pixels a frame, slow enough for the
        // distance to decide and not a flick.
        for (int i = 1; i <= 45; ++i)
            game->Move({from - distance * static_cast<float>(i) / 45.0f, kFingerY});
        // The strip's x falls as the finger goes left, so the distance is the resting place minus
        // the current one.
        const float moved = map->PageX(1) - map->_scrollcontent->transform().localPosition.x;
        EXPECT_NEAR(moved, distance, 12.0f) << "the strip follows the finger";
        game->Release({from - distance, kFingerY});
        Settle();
        EXPECT_EQ(map->_serect_nam, page) << distance;
        EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, map->PageX(page));
    }
}

TEST_F(ZooMapTest, ADragOfNinePixelsMovesNothingHoweverLongItIsHeld) {
    // The short drag shows that speed does not turn 9 pixels into a flick, the long one that time
    // does not turn them into a drag.
    for (const int frames : {3, 60}) {
        Load([](SaveData& save) { save.Stage_Open = 1; });
        game->Drag({320.0f, kFingerY}, {311.0f, kFingerY}, frames);
        Settle();
        EXPECT_EQ(map->_serect_nam, 0) << frames;
        EXPECT_FALSE(map->_moveChk);
    }
}

TEST_F(ZooMapTest, TouchesDuringAPageMoveAreIgnored) {
    Load([](SaveData& save) { save.Stage_Open = 2; });
    ASSERT_TRUE(game->Click("Btn_Zoo_3"));
    ASSERT_TRUE(map->_moveChk);
    // A flick back while the strip still slides: the move ends on page 3 all the same.
    game->Drag({200.0f, kFingerY}, {400.0f, kFingerY}, 3);
    Settle();
    EXPECT_EQ(map->_serect_nam, 3);
    EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, map->PageX(3));
}

TEST_F(ZooMapTest, ADamagedAreaCountStillBuildsThePagesOfTheAreasThereAre) {
    // The count is held between 0 and 3 before two is added: -3 gives 2 pages and 9 gives 5.
    const std::pair<int, int> cases[] = {{-3, 2}, {9, 5}};
    for (const auto& [open, pages] : cases) {
        Load([open = open](SaveData& save) { save.Stage_Open = open; });
        EXPECT_EQ(map->_stg_UI_cnt, pages) << open;
        EXPECT_TRUE(game->CentreOf("Btn_Zoo_" + std::to_string(pages - 1)).has_value()) << open;
        ASSERT_TRUE(game->Click("Btn_Zoo_" + std::to_string(pages - 1)));
        Settle();
        EXPECT_EQ(map->_serect_nam, pages - 1);
    }
}

TEST_F(ZooMapTest, APageButtonTappedDuringAMoveTurnsTheMoveToItsPage) {
    Load([](SaveData& save) { save.Stage_Open = 2; });
    ASSERT_TRUE(game->Click("Btn_Zoo_3"));
    // Ten frames put the strip partway to page 3, and the assertion below confirms that the slide
    // has not ended before the second tap.
    game->Step(10);
    ASSERT_TRUE(map->_moveChk);
    ASSERT_TRUE(game->Click("Btn_Zoo_1"));
    Settle();
    EXPECT_EQ(map->_serect_nam, 1);
    EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, map->PageX(1));
    EXPECT_NEAR(CameraX(), 6.4f, 1e-3f);
    // The highlight has to follow the new target. If the first tap's button stayed lit, two pages
    // would look selected.
    const auto* selected = map->_zoo_Canvas_Btn[1].get();
    EXPECT_EQ(selected->_image->sprite, selected->_sprite[Zoo_Canvas_Btn::kSelected]);
    for (const int other : {0, 2, 3}) {
        const auto* button = map->_zoo_Canvas_Btn[static_cast<std::size_t>(other)].get();
        EXPECT_EQ(button->_image->sprite, button->_sprite[Zoo_Canvas_Btn::kNotSelected]) << other;
    }
}

// One frame's pointer events, in the order they happened.
struct PointerEvent {
    engine::InputEvent::Type type;
    float x;
};
using PointerFrame = std::vector<PointerEvent>;

// One pointer sequence, played from page 0 of four, and the page it must end on.
struct ReleaseCase {
    const char* name;
    std::vector<PointerFrame> frames;  // an empty frame is one without pointer events
    int page;                          // where the strip comes to rest
};
// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const ReleaseCase& c, std::ostream* out) {
    *out << c.name;
}

class ZooMapReleaseTest : public ZooMapTest, public ::testing::WithParamInterface<ReleaseCase> {
  protected:
    // Queues a frame's events together and then steps once, so the game meets them in the same
    // frame. An empty frame still steps, which is how a held finger lets time pass.
    void Play(const std::vector<PointerFrame>& frames) {
        for (const PointerFrame& events : frames) {
            for (const PointerEvent& event : events)
                game->QueuePointer(event.type, {event.x, kFingerY});
            game->Step();
        }
    }
    // Checks the flag, the page number, the strip and the camera together, since a drag that ended
    // badly could leave one of them behind the others.
    void ExpectAtRestOn(int page) {
        EXPECT_FALSE(map->_moveChk);
        EXPECT_EQ(map->_serect_nam, page);
        EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, map->PageX(page));
        EXPECT_NEAR(CameraX(), 6.4f * static_cast<float>(page), 1e-3f);
    }
};

TEST_P(ZooMapReleaseTest, EveryReleaseEndsTheDragOnAPageAndThePageButtonsWorkAfterIt) {
    Load([](SaveData& save) { save.Stage_Open = 2; });  // pages 0 to 3
    Play(GetParam().frames);
    Settle();
    ExpectAtRestOn(GetParam().page);
    // Picks an end page other than the current one, so the click has to cause a real slide.
    const int other = GetParam().page == 3 ? 0 : 3;
    ASSERT_TRUE(game->Click("Btn_Zoo_" + std::to_string(other)));
    Settle();
    ExpectAtRestOn(other);
    // The same button again asks for a move of no distance, which must also finish and clear
    // _moveChk.
    ASSERT_TRUE(game->Click("Btn_Zoo_" + std::to_string(other)));
    Settle();
    ExpectAtRestOn(other);
}

using T = engine::InputEvent::Type;
const PointerFrame kNoEvents{};
// Builds the frames before a hold, the given number of empty frames and the frames after it. The
// arguments are copies, so `before` can be extended and returned.
std::vector<PointerFrame> HeldFor(int frames, std::vector<PointerFrame> before,
                                  std::vector<PointerFrame> after) {
    before.insert(before.end(), static_cast<std::size_t>(frames), kNoEvents);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Quick drags of 120 to 200 pixels turn one page although they are under half of one. The 80 pixel
// drag held for 40 frames has lost its speed and goes back to page 0, while the held finger that
// moves 350 pixels in its last frame reaches page 1. The lambda's names become part of the test
// names, so they may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Releases, ZooMapReleaseTest,
    ::testing::Values(
        ReleaseCase{
            "AFlickInOneFrame",
            {{{T::PointerDown, 500}, {T::PointerMove, 440}, {T::PointerMove, 380}, {T::PointerUp, 380}}},
            1},
        ReleaseCase{
            "AFlickOfTwoFrames", {{{T::PointerDown, 480}, {T::PointerMove, 330}}, {{T::PointerUp, 330}}}, 1},
        // A slow frame carries the press and most of the drag; the release comes in the next frame.
        ReleaseCase{"ASlowFrameWithThePressAndTheDrag",
                    {{{T::PointerDown, 500}, {T::PointerMove, 300}}, {{T::PointerUp, 300}}},
                    1},
        // A short drag in the press's frame, then held and let go: it settles back on its page.
        ReleaseCase{"ASlowFrameWithThePressAndAShortDragThenHeld",
                    HeldFor(40, {{{T::PointerDown, 500}, {T::PointerMove, 420}}}, {{{T::PointerUp, 420}}}),
                    0},
        ReleaseCase{"AHeldDragReleasedInOneFrameWithItsMoves",
                    HeldFor(40, {{{T::PointerDown, 500}}},
                            {{{T::PointerMove, 300}, {T::PointerMove, 150}, {T::PointerUp, 150}}}),
                    1},
        // The release of one flick and the press of the next share a frame.
        ReleaseCase{"AReleaseAndTheNextPressInOneFrame",
                    {{{T::PointerDown, 500}},
                     {{T::PointerMove, 380}},
                     {{T::PointerUp, 380}, {T::PointerDown, 500}},
                     {{T::PointerMove, 380}, {T::PointerUp, 380}}},
                    1},
        ReleaseCase{"ATapInOneFrame", {{{T::PointerDown, 320}, {T::PointerUp, 320}}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZooMapTest, APressDuringAPageMoveThatDragsOnAfterItStillEndsOnAPage) {
    Load([](SaveData& save) { save.Stage_Open = 2; });
    ASSERT_TRUE(game->Click("Btn_Zoo_1"));
    ASSERT_TRUE(map->_moveChk);
    game->Press({500.0f, kFingerY});
    Settle();
    // The move is over; the finger still holds the strip and drags it half a page on.
    for (int i = 1; i <= 30; ++i)
        game->Move({500.0f - 10.0f * static_cast<float>(i), kFingerY});
    // Proves that the drag took hold after the slide; otherwise the release would have nothing to
    // settle and the test would pass without testing it.
    ASSERT_NE(map->_scrollcontent->transform().localPosition.x, map->PageX(1));
    game->Release({200.0f, kFingerY});
    Settle();
    EXPECT_FALSE(map->_moveChk);
    // 300 pixels are just short of half a page, so either neighbour is accepted. What counts is
    // that the strip does not stop between them.
    const int page = map->_serect_nam;
    EXPECT_TRUE(page == 1 || page == 2) << page;
    EXPECT_FLOAT_EQ(map->_scrollcontent->transform().localPosition.x, map->PageX(page));
}

}  // namespace
// Each page's ground has a colour of its own, the light ones too, so the pages tell apart.
TEST_F(ZooMapTest, EveryPageHasAGroundOfItsOwnColour) {
    // Three open areas give all five pages that the loop below visits.
    Load([](SaveData& save) { save.Stage_Open = 3; });
    std::vector<engine::Color> grounds;
    for (int page = 0; page < 5; ++page) {
        const engine::GameObject* ground =
            engine::GameObject::Find(fmt::format("World_Page_{}", page))->FindChild("Ground");
        ASSERT_NE(ground, nullptr);
        const auto* sprite = ground->GetComponent<engine::SpriteRenderer>();
        // The colour on screen is the sprite's placeholder colour multiplied by the renderer's
        // tint, so two pages may share a sprite and still differ.
        const engine::Color drawn = engine::SpriteLibrary::PlaceholderColor(sprite->sprite);
        grounds.push_back(
            {drawn.r * sprite->color.r, drawn.g * sprite->color.g, drawn.b * sprite->color.b, 1.0f});
    }
    // Compares each pair once and takes the largest difference of the three channels: one channel
    // more than 20 steps of 255 apart is enough.
    for (std::size_t a = 0; a < grounds.size(); ++a) {
        for (std::size_t b = a + 1; b < grounds.size(); ++b) {
            const float apart =
                std::max({std::abs(grounds[a].r - grounds[b].r), std::abs(grounds[a].g - grounds[b].g),
                          std::abs(grounds[a].b - grounds[b].b)});
            EXPECT_GT(apart, 20.0f / 255.0f) << "pages " << a << " and " << b;
        }
    }
}

}  // namespace zootest
