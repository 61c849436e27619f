/*
 * Exercises a scrolling list that shows many items through a small pool of reused cells. BuildList
 * makes the view, the content, a cell template and the scrollbar; when the list starts, it makes
 * its pool and hands each cell a list id and an item number, which the cells record. Tests then
 * scroll by dragging or by setting the position, and ExpectRowsMatchTheirPlaces compares the last
 * item each cell received with where the cell now sits. Row numbers depend on the scroll offset
 * from the content's starting height, so tests step a frame after moving the list.
 */
#include "foundation/Page_Gloop.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Resources.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A cell of a storage-like list: remembers every {list id, item} it was handed.
class RecordingCell : public engine::Component {
  public:
    // The whole history is kept, so a wrong item handed over for a moment is still found after a
    // later refill.
    std::vector<std::vector<int>> received;
    static void Methods(engine::MethodTable<RecordingCell>& table) {
        table.Bind("Message_Syoki_Set", &RecordingCell::Message_Syoki_Set);
    }
    void Message_Syoki_Set(std::vector<int> send) { received.push_back(std::move(send)); }
};

class RecordingList : public Page_Gloop {
  public:
    int items = 40;
    // The pool has to exist before reset_Set can fill it. The items are all zero because the cells
    // are told an item's position, not its value; just the vector's size matters here.
    void Start() override {
        Start_Set();
        reset_Set(std::vector<int>(static_cast<std::size_t>(items)), 7);
    }
};

struct Layout {
    Vector2 view{560.0f, 600.0f};
    Vector2 cell{270.0f, 200.0f};
    int items = 40;
};

void BuildList(const Layout& layout) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* view = GameObject::Create("View", canvas);
    RectTransform::Add(view, {0, 0}, layout.view);
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* contentObject = GameObject::Create("Content", view);
    // Anchored and pivoted at its top edge and stretched to the view's width, the content grows
    // downwards as rows are added.
    auto* content = contentObject->AddComponent<RectTransform>();
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, layout.view.y};
    scroll->content = content;
    const Vector2 cellSize = layout.cell;
    GameObject* cell = engine::Resources::Build(
        [cellSize](GameObject* parent) {
            GameObject* object = GameObject::Create("Cell", parent);
            auto* place = object->AddComponent<RectTransform>(cellSize);
            // With the anchor at the content's top centre and the pivot at the cell's top left, a
            // cell's position is its top left corner: x -280 is the left edge of a 560 wide view,
            // and y falls by one step a row.
            place->anchorMin = place->anchorMax = {0.5f, 1.0f};
            place->pivot = {0.0f, 1.0f};
            // Cells let the pointer through, so that drags reach the view behind them.
            object->AddComponent<engine::Image>()->raycastTarget = false;
            object->AddComponent<RecordingCell>();
            return object;
        },
        contentObject);
    GameObject* bar = GameObject::Create("Scrollbar", canvas);
    RectTransform::Add(bar, {layout.view.x / 2 + 10, 0}, {12, layout.view.y});
    bar->AddComponent<engine::Scrollbar>();

    // The fields are filled in while the scene is being built, before the list's Start reads them.
    auto* list = GameObject::Create("List")->AddComponent<RecordingList>();
    list->items = layout.items;
    list->_page_Pre = cell;
    list->_page_Put = contentObject;
    list->_page_ScrollContent = content;
    list->_page_ScrollView = view->GetComponent<RectTransform>();
    list->_page_ScrollView_ScrollRect = scroll;
    list->_page_Scrollbar = bar;
}

class ListTest : public testing::Test {
  protected:
    // The scene builders keep their own copies of the layout, so they stay valid whenever the
    // scene is built. The list and content pointers are taken after the first frame, once the list
    // has started.
    void Boot(Layout layout = {}) {
        layout_ = layout;
        engine::testing::HeadlessOptions options;
        options.scene = "List";
        options.registerScenes = [layout] {
            engine::SceneManager::RegisterScene("List", [layout](engine::Scene&) { BuildList(layout); });
        };
        game = std::make_unique<engine::testing::HeadlessGame>(options);
        game->Step();
        list = GameObject::FindObjectOfType<RecordingList>();
        content = list->_page_ScrollContent.get();
    }
    // Distance from one row's top to the next: the cell height plus a gap of 5, so 205 by default.
    float Step() const { return layout_.cell.y + 5.0f; }
    // Grows as the list scrolls down and turns negative while its top is pulled below the view's
    // edge.
    float Offset() const { return content->transform().localPosition.y - list->_start_ContentY; }
    static const std::vector<int>& Shown(GameObject* cell) {
        return cell->GetComponent<RecordingCell>()->received.back();
    }
    // Three seconds' worth of frames at 60 a second, for inertia and the elastic edge to come to
    // rest.
    void Settle() { game->Step(180); }

    // Every shown cell sits where its item belongs, and every item in the view is shown once.
    void ExpectRowsMatchTheirPlaces() const {
        const int columns = list->_width_cnt;
        std::set<int> shown;
        for (const auto& ref : list->_page) {
            GameObject* cell = ref.get();
            ASSERT_NE(cell, nullptr);
            if (!cell->activeSelf()) continue;
            // Rounding to the nearest row and column absorbs small differences: the second column
            // sits at x 10, which gives 290 / 280 = 1.04 and so column 1.
            const int row = static_cast<int>(std::lround(-cell->transform().localPosition.y / Step()));
            const int column =
                static_cast<int>(std::lround((cell->transform().localPosition.x + layout_.view.x / 2) /
                                             (layout_.view.x / static_cast<float>(columns))));
            const std::vector<int>& item = Shown(cell);
            EXPECT_EQ(item[0], list->_btn_nam);
            EXPECT_EQ(item[1], row * columns + column) << cell->name();
            EXPECT_TRUE(shown.insert(item[1]).second) << "item " << item[1] << " shown twice";
        }
        // At offset 450 the rows run from 450 / 205 = 2 to 1050 / 205 = 5, so with two columns
        // items 4 to 11 must be present. A negative offset counts as zero, so the first rows are
        // still required while the top is pulled down.
        const int top = std::max(0, static_cast<int>(Offset() / Step()));
        const int bottom = static_cast<int>((std::max(Offset(), 0.0f) + layout_.view.y) / Step());
        for (int item = top * columns; item < std::min((bottom + 1) * columns, layout_.items); ++item)
            EXPECT_TRUE(shown.count(item)) << "item " << item << " missing at offset " << Offset();
    }

    Layout layout_;
    std::unique_ptr<engine::testing::HeadlessGame> game;
    RecordingList* list = nullptr;
    RectTransform* content = nullptr;
};

struct PoolCase {
    float viewHeight;
    int rows;
};

class PoolRowsTest : public ListTest, public testing::WithParamInterface<PoolCase> {};

// A view of 600 touches three rows of 205, and 650 touches four; one more is added so that a
// partly scrolled view stays filled. The template itself is switched off.
TEST_P(PoolRowsTest, PoolCoversTheViewPlusASpareRow) {
    Boot({.view = {560.0f, GetParam().viewHeight}});
    EXPECT_EQ(list->_width_cnt, 2);
    EXPECT_EQ(list->_height_cnt, GetParam().rows);
    EXPECT_EQ(list->_page.size(), static_cast<std::size_t>(2 * GetParam().rows));
    EXPECT_EQ(list->_page[1]->name(), "Page_1");
    EXPECT_FALSE(list->_page_Pre->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Views, PoolRowsTest, testing::Values(PoolCase{600.0f, 4}, PoolCase{650.0f, 5}));

TEST_F(ListTest, ShowingAListFillsCellKWithItemKAtTheTop) {
    Boot();
    for (int k = 0; k < static_cast<int>(list->_page.size()); ++k)
        EXPECT_EQ(Shown(list->_page[static_cast<std::size_t>(k)].get()), (std::vector<int>{7, k}));
    // 40 items in two columns make 20 rows.
    EXPECT_FLOAT_EQ(content->size().y, 20 * Step());
    EXPECT_TRUE(list->_page_Scrollbar->activeSelf());
    EXPECT_EQ(list->_page_Scrollbar.get(),
              list->_page_ScrollView_ScrollRect->verticalScrollbar()->gameObject());
    // Cell 2 begins the second row. The 20 left over from two cells of 270 in a width of 560 goes
    // between the columns, so cell 3 starts at -280 + 290 = 10.
    EXPECT_EQ(list->_page[2]->transform().localPosition, engine::Vector3(-280.0f, -Step(), 0.0f));
    EXPECT_EQ(list->_page[3]->transform().localPosition, engine::Vector3(10.0f, -Step(), 0.0f));
}

// Three items need two rows, 410 high, which fit in the view; the scrollbar is both hidden and
// detached from the scroll view.
TEST_F(ListTest, AShortListHidesTheCellsPastItsEndAndItsScrollbar) {
    Boot({.items = 3});
    EXPECT_TRUE(list->_page[2]->activeSelf());
    EXPECT_FALSE(list->_page[3]->activeSelf());
    EXPECT_FALSE(list->_page_Scrollbar->activeSelf());
    EXPECT_EQ(list->_page_ScrollView_ScrollRect->verticalScrollbar(), nullptr);
}

// The rows are checked twice, right after the drag and again at rest, because the list goes on
// moving after the release.
TEST_F(ListTest, DraggingTheListRefillsTheRowsThatScrollIn) {
    Boot();
    game->Drag({320, 300}, {320, 750}, 12);
    ExpectRowsMatchTheirPlaces();
    Settle();
    EXPECT_GT(Offset(), 2 * Step()) << "the drag scrolled several rows";
    ExpectRowsMatchTheirPlaces();
    game->Drag({320, 750}, {320, 450}, 8);
    Settle();
    ExpectRowsMatchTheirPlaces();
}

TEST_F(ListTest, AJumpOverSeveralRowsRecyclesARowForEachRow) {
    Boot();
    // Position 1 is the top and 0 the bottom. Half of the scrollable 4100 - 600 = 3500 is 1750, so
    // eight rows pass in a single frame and each must be recycled.
    list->_page_ScrollView_ScrollRect->SetVerticalNormalizedPosition(0.5f);
    game->Step();
    EXPECT_EQ(list->_mae_smallCnt, static_cast<int>(Offset() / Step()));
    EXPECT_GE(list->_mae_smallCnt, 5);
    ExpectRowsMatchTheirPlaces();
    list->_page_ScrollView_ScrollRect->SetVerticalNormalizedPosition(0.0f);
    game->Step();
    ExpectRowsMatchTheirPlaces();
    list->_page_ScrollView_ScrollRect->SetVerticalNormalizedPosition(1.0f);
    game->Step();
    ExpectRowsMatchTheirPlaces();
    EXPECT_EQ(list->_page_Nam_Small, 0);
}

TEST_F(ListTest, PullingPastTheTopShowsNoRowTwiceAndNoneMissing) {
    Boot();
    game->Drag({320, 500}, {320, 820}, 6);  // a little way down first, so rows have been recycled
    Settle();
    // Without recycled rows the pull below would test a list still in its starting state.
    ASSERT_GT(list->_mae_smallCnt, 0);
    list->_page_ScrollView_ScrollRect->SetVerticalNormalizedPosition(1.0f);
    game->Step();
    // Now pull the top of the list far down and hold it there.
    game->Press({320, 300});
    for (int i = 1; i <= 20; ++i)
        game->Move({320.0f, 300.0f - 40.0f * static_cast<float>(i)});
    ASSERT_LT(Offset(), -Step()) << "the elastic edge gave way by more than a row";
    ExpectRowsMatchTheirPlaces();
    game->Release({320, -500});
    Settle();
    ExpectRowsMatchTheirPlaces();
    // Looks through everything the cells ever received, since a negative item could be overwritten
    // by the next refill.
    for (const auto& ref : list->_page) {
        for (const auto& send : ref->GetComponent<RecordingCell>()->received)
            EXPECT_GE(send[1], 0) << "no item before the first is ever asked for";
    }
}

TEST_F(ListTest, AFlingFromMidListPastTheTopInOneFrameLeavesNoRowMissing) {
    Boot();
    const float scrollable = content->size().y - layout_.view.y;
    // Puts the view one and a half rows down: 307.5 of 3500, so one row has been recycled when the
    // swipe starts.
    list->_page_ScrollView_ScrollRect->SetVerticalNormalizedPosition(1.0f - 1.5f * Step() / scrollable);
    game->Step();
    ASSERT_EQ(list->_mae_smallCnt, 1);
    game->Press({320, 700});
    game->Move({320, 690});
    game->Move({320, -1400});  // one wild swipe: the view passes the top within a single frame
    ASSERT_LT(Offset(), -Step());
    ExpectRowsMatchTheirPlaces();
    game->Release({320, -1400});
    Settle();
    EXPECT_NEAR(Offset(), 0.0f, 0.5f) << "sprung back to the top";
    ExpectRowsMatchTheirPlaces();
}

// The second list has another id and fewer items, so a cell left over from the first would show.
// Dividing k by 2 gives the row of cell k.
TEST_F(ListTest, ResetReturnsToTheTopAndRefillsFromTheFirstItem) {
    Boot();
    list->_page_ScrollView_ScrollRect->SetVerticalNormalizedPosition(0.3f);
    game->Step();
    list->reset_Set(std::vector<int>(10), 2);
    game->Step();
    EXPECT_EQ(Offset(), 0.0f);
    EXPECT_EQ(list->_mae_smallCnt, 0);
    for (int k = 0; k < static_cast<int>(list->_page.size()); ++k) {
        GameObject* cell = list->_page[static_cast<std::size_t>(k)].get();
        EXPECT_EQ(Shown(cell), (std::vector<int>{2, k}));
        EXPECT_EQ(cell->transform().localPosition.y, -Step() * static_cast<float>(k / 2));
    }
}

// The 160 left beside a single 400 wide cell is neither a gap nor a margin: the column stays at
// the left edge.
TEST_F(ListTest, OneColumnStartsAtTheViewsLeftEdgeWithoutAGap) {
    Boot({.cell = {400.0f, 200.0f}, .items = 12});
    EXPECT_EQ(list->_width_cnt, 1);
    for (const auto& cell : list->_page)
        EXPECT_EQ(cell->transform().localPosition.x, -280.0f);
    list->_page_ScrollView_ScrollRect->SetVerticalNormalizedPosition(0.4f);
    game->Step();
    ExpectRowsMatchTheirPlaces();
}

// Dividing 560 by 700 gives no columns, so the count is raised to one; the pool is then four
// cells, one for each row.
TEST_F(ListTest, CellsWiderThanTheViewMakeOneColumnInsteadOfNone) {
    Boot({.cell = {700.0f, 200.0f}, .items = 5});
    EXPECT_EQ(list->_width_cnt, 1);
    EXPECT_TRUE(game->LogContains("one column"));
    ASSERT_EQ(list->_page.size(), 4u);
    EXPECT_EQ(Shown(list->_page[3].get()), (std::vector<int>{7, 3}));
}

// With a height of zero no row count can be worked out, so the pool stays empty. Start still goes
// on to reset_Set, which has to cope without cells, and both messages are logged.
TEST_F(ListTest, ATemplateWithoutSizeIsLoggedAndBuildsNoPool) {
    Boot({.cell = {270.0f, 0.0f}});
    EXPECT_TRUE(list->_page.empty());
    EXPECT_TRUE(game->LogContains("has no size"));
    EXPECT_TRUE(game->LogContains("before its cells were made"));
}

}  // namespace
