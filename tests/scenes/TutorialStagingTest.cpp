/*
 * Plays the tutorial in stretches and checks that neither the speaker box nor the pointing finger
 * hides the control a step leads to, or that control's caption. The test opens a scene on a save
 * at a given count, then looks at the screen every half second and taps whatever the tutorial
 * offers. Tapping a line first records where the speaker box stood; a highlight shown later at the
 * same count is compared with that record. Findings gather in the fixture and are reported once
 * the walk ends.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "tests/scenes/ScreenCheck.h"
#include "tests/scenes/ScreenTour.h"

namespace {

using engine::GameObject;
using engine::Rect;
using screentour::ScreenTour;

// A stretch of the tutorial: a scene started at a count and followed until the count reaches `until`.
struct Stretch {
    const char* name;
    const char* scene;
    int from;
    // The walk stops as soon as the count is no longer below this, so the step with this number is
    // not looked at.
    int until;
    // When true, the save starts with a single entry, 130, in Mirelund_Box; otherwise the box is
    // empty.
    bool storedIce;
};

// The comparisons are strict, so rectangles that merely touch do not overlap: spans 0 to 10 and 10
// to 20 share an edge and give false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The object must exist and carry a RectTransform, since neither is checked here; callers pass
// objects that Shown or a component search has found.
Rect RectOf(const GameObject* object) {
    return object->GetComponent<engine::RectTransform>()->canvasRect();
}

// Gives null both for an object that does not exist and for one hidden by itself or by a parent,
// so one test covers both.
const GameObject* Shown(const char* name) {
    const GameObject* object = GameObject::Find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// The walk starts at the object itself, so an object also counts as inside its own name.
bool Inside(const GameObject* object, const char* ancestorName) {
    for (const GameObject* at = object; at; at = at->parent())
        if (at->name() == ancestorName) return true;
    return false;
}

// Where a label's letters stand: its rectangle narrowed to the line's width by its alignment.
Rect InkOf(const engine::Text& text) {
    // Only the horizontal extent is narrowed; the full box height is kept. A centred text 80 wide
    // in a box at x 100, 200 wide, ends up at x 160 with width 80. A text wider than its box is
    // capped at the box.
    Rect box = RectOf(text.gameObject());
    const float width = std::min(text.preferredWidth(), box.width);
    const auto anchor = static_cast<int>(text.alignment) % 3;  // left, centre, right
    if (anchor == 1) box.x += (box.width - width) / 2;
    if (anchor == 2) box.x += box.width - width;
    box.width = width;
    return box;
}

class TutorialStagingTest : public ScreenTour, public ::testing::WithParamInterface<Stretch> {
  protected:
    // What the speaker box covers while a line shows, by count.
    std::map<int, std::vector<Rect>> boxes;
    // Collected instead of failing at once, so that one run names each step that went wrong.
    // GoogleTest builds a new fixture for each test, so this and the boxes start empty.
    std::vector<std::string> faults;

    // A count can show several lines in turn; clearing first means that only the last one looked
    // at is kept, the one standing just before the highlight.
    void LookAtTheLine(int count) {
        std::vector<Rect>& areas = boxes[count];
        areas.clear();
        for (const char* part : {"Serifu_Frame", "Entyo"})
            if (const GameObject* shown = Shown(part)) areas.push_back(RectOf(shown));
    }

    // Call only while Btn_Rect is shown, because its rectangle is read without a null check. If no
    // line was recorded for this count, the lookup yields an empty list and the box comparison
    // passes over it.
    void LookAtTheHighlight(int count) {
        const Rect highlight = RectOf(Shown("Btn_Rect"));
        for (const Rect& area : boxes[count])
            if (Overlap(area, highlight))
                faults.push_back("the speaker box of count " + std::to_string(count) +
                                 " stood over the control it leads to");
        const GameObject* finger = Shown("Yubi");
        if (!finger) return;
        // The captions of what the highlight frames: the labels standing in it on the topmost canvas
        // below the tutorial's (a panel's canvas hides the screen under it).
        std::vector<const engine::Text*> captions;
        // Starts very low so that the first matching label sets the level. With labels on orders
        // 0, 5, 0 and 5, the first 5 drops the earlier label, the next 0 is ignored and the last 5
        // is added, leaving two captions.
        int top = -1000000;
        for (const auto* text : GameObject::FindObjectsOfType<engine::Text>()) {
            if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
            if (Inside(text->gameObject(), "Canvas_Tutorial")) continue;
            const Rect box = RectOf(text->gameObject());
            const engine::Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
            if (!highlight.Contains(centre)) continue;
            const engine::Canvas* canvas = screencheck::CanvasOf(text->gameObject());
            const int order = canvas ? canvas->sortingOrder : 0;
            if (order > top) captions.clear();
            if (order >= top) {
                top = order;
                captions.push_back(text);
            }
        }
        // The finger's direct children are compared one by one, not the finger's own rectangle.
        for (const engine::Text* text : captions) {
            const Rect ink = InkOf(*text);
            for (const GameObject* part : finger->children())
                if (Overlap(RectOf(part), ink))
                    faults.push_back("the finger of count " + std::to_string(count) + " covered \"" +
                                     text->text + "\"");
        }
    }
};

// Language 1 is English, and no taps are listed, so the walk begins one second of play after the
// scene has loaded.
TEST_P(TutorialStagingTest, TheSpeakerBoxAndTheFingerLeaveTheControlAndItsCaptionInView) {
    const Stretch& stretch = GetParam();
    Open(screentour::Screen{stretch.name,
                            stretch.scene,
                            [&](SaveData& save) {
                                save.Opning = true;
                                save.Tyuto_Cnt = stretch.from;
                                save.Mirelund_Box =
                                    stretch.storedIce ? std::vector<int>{130} : std::vector<int>{};
                            },
                            {}},
         1);
    const std::string scene = stretch.scene;
    std::vector<int> highlighted;
    bool bannersSeen = false;
    // The 200 rounds of half a second bound the walk to 100 seconds of play, so a tutorial that
    // stops advancing cannot hang the test. A change of scene ends it as well.
    for (int i = 0; i < 200 && SaveData::Instance().Tyuto_Cnt < stretch.until; ++i) {
        if (engine::SceneManager::GetActiveScene().name() != scene) break;
        // Read before any tap, because a tap can advance the count and the findings must name the
        // step that was on screen.
        const int count = SaveData::Instance().Tyuto_Cnt;
        // MIRELUND_SCREENS names a folder to keep each step in, for a look.
        if (const char* folder = std::getenv("MIRELUND_SCREENS"))
            game->Screenshot(std::filesystem::path(folder) /
                             fmt::format("Tutorial_{:02}_{:03}.png", count, i));
        // The highlight is tried first and the line only without it; when neither is shown, the
        // round just lets time pass.
        if (Shown("Btn_Rect")) {
            LookAtTheHighlight(count);
            if (const GameObject* banner = Shown("New_Lvup")) {
                // The first thaw's banner is part of what the step shows, not dimmed with the rest.
                const auto* bannerCanvas = screencheck::CanvasOf(banner);
                const auto* tutorialCanvas = screencheck::CanvasOf(Shown("Btn_Rect"));
                ASSERT_NE(bannerCanvas, nullptr);
                ASSERT_NE(tutorialCanvas, nullptr);
                EXPECT_GT(bannerCanvas->sortingOrder, tutorialCanvas->sortingOrder) << "count " << count;
                bannersSeen = true;
            }
            highlighted.push_back(count);
            game->Click("Btn_Rect");
        } else if (Shown("Serifu_Tap")) {
            LookAtTheLine(count);
            game->Click("Serifu_Tap");
        }
        game->StepSeconds(0.5f);
    }
    // The Tansaku stretch may pass without a highlight. Names are compared through std::string
    // because comparing the plain pointers would not compare the letters.
    EXPECT_FALSE(highlighted.empty() && stretch.scene != std::string("Tansaku")) << "no button step reached";
    if (stretch.name == std::string("Laboratory")) {
        EXPECT_TRUE(bannersSeen) << "the first thaw's NEW! banner";
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// Each stretch takes up the count where an earlier one ended, from 1 to 23. Count 11 is played
// twice in the zoo: without ice up to 12, and with ice up to 13.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialStagingTest,
    ::testing::Values(Stretch{"ZooTour", "Zoo", 1, 8, false}, Stretch{"Stage", "Tansaku", 8, 11, false},
                      Stretch{"EmptyTrip", "Zoo", 11, 12, false}, Stretch{"BackWithIce", "Zoo", 11, 13, true},
                      Stretch{"Laboratory", "Labo", 13, 18, true}, Stretch{"Farewell", "Zoo", 18, 23, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
