/*
 * Opens the Labo scene in each language with the rare animal's hint still due, then compares
 * canvas rectangles to see that the message covers neither the card nor its banner. The checks
 * that the message and card are showing come first, since the rectangles of hidden objects would
 * prove nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Character_Message_Manager.h"
#include "foundation/SaveData.h"
#include "tests/scenes/ScreenTour.h"
#include "texts/Language_Other.h"
#include "zoo/lab/Ice_Open_Manager.h"

namespace {

using engine::GameObject;
using engine::Rect;

// Canvas coordinates let objects under different parents be compared. The object must have a
// RectTransform.
Rect RectOf(const GameObject* object) {
    return object->GetComponent<engine::RectTransform>()->canvasRect();
}

// Strict comparisons let edges touch: a box starting at x = 300 is clear of a card ending at 300.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

constexpr int kRareHint = 5;      // the one-off flag of the rare animal's hint
constexpr int kRareHintRow = 26;  // its line

class LaboOpeningStagingTest : public screentour::ScreenTour, public ::testing::WithParamInterface<int> {};

// The first rare animal's hint speaks beside the card that shows the animal, not over it: the
// player reads the line with the animal in view.
TEST_P(LaboOpeningStagingTest, TheRareAnimalsHintStandsClearOfItsCard) {
    const int language = GetParam();
    Open(screentour::Screen{"LaboRareHint",
                            "Labo",
                            [](SaveData& save) {
                                // The general progress goes in first, so that nothing it writes
                                // can undo the flag cleared after it.
                                screentour::Played(save);
                                save.Tyuto_Kobetu[kRareHint] = false;
                            },
                            {"Btn_Capsule_0", "wait"}},
         language);
    const auto* box = GameObject::FindObjectOfType<Character_Message_Manager>();
    const auto* open = GameObject::FindObjectOfType<Ice_Open_Manager>();
    ASSERT_TRUE(box && open);
    ASSERT_TRUE(box->_canvas->activeInHierarchy()) << "the hint shows";
    // Matching the line in the current language proves that this is the rare animal's hint and not
    // some other message.
    ASSERT_EQ(box->_text->text, Language_Other::Language_Tyuto(kRareHintRow, language));
    ASSERT_TRUE(open->_nakamiObj->activeInHierarchy()) << "the card shows";

    const Rect card = RectOf(open->_nakamiObj.get());
    const std::vector<const GameObject*> message = {box->_tween_Poyon->gameObject(),
                                                    box->_character_Image->gameObject()};
    for (const GameObject* part : message) {
        EXPECT_FALSE(Overlap(RectOf(part), card)) << part->name() << " covers the card";
        // The banner need not appear with the card, and a hidden one covers nothing, so it is
        // compared only while active.
        if (open->_new_lvup_Obj->activeInHierarchy()) {
            EXPECT_FALSE(Overlap(RectOf(part), RectOf(open->_new_lvup_Obj.get())))
                << part->name() << " covers the banner";
        }
    }
}

// Each value is both the language passed to the scene and texts and the index into kLanguages that
// names the test.
INSTANTIATE_TEST_SUITE_P(Languages, LaboOpeningStagingTest, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(screentour::kLanguages[static_cast<std::size_t>(info.param)]);
});

}  // namespace
