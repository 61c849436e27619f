#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/scenes/ScreenCheck.h"
#include "tests/scenes/ScreenTour.h"
#include "texts/Language_Other.h"
#include "zoo/lab/Ice_Open_Manager.h"

namespace {

using screentour::kLanguages;
using screentour::Played;
using screentour::Screen;
using screentour::Screens;
using screentour::ScreenTour;

struct Case {
    std::size_t screen;
    int language;  // 0 Chinese, 1 English, 2 Thai
};

class ScreenLayoutTest : public ScreenTour, public ::testing::WithParamInterface<Case> {
  protected:
    const Screen& screen() const { return Screens()[GetParam().screen]; }
    void Open() { ScreenTour::Open(screen(), GetParam().language); }
};

// Every control a player can tap lies inside the screen and above the banner ad, whole: nothing
// else covers part of it and no two controls shown together overlap.
TEST_P(ScreenLayoutTest, ControlsLieWholeOnScreenAboveTheBannerAndApart) {
    Open();
    for (const std::string& fault :
         screencheck::ControlFaults(screen().banner ? screencheck::kBannerTop : 0.0f))
        ADD_FAILURE() << screen().name << ": " << fault;
}

// Every label of the screen fits its box at a readable size, and no line ends inside a word.
TEST_P(ScreenLayoutTest, LabelsFitTheirBoxesAtAReadableSize) {
    Open();
    for (const std::string& fault : screencheck::TextFaults())
        ADD_FAILURE() << screen().name << ": " << fault;
}

// Every caption of a kit button stands on the button's clean face, below the gloss along its top,
// so that tall letters and Thai marks are not drawn in the shine.
TEST_P(ScreenLayoutTest, ButtonCaptionsStandBelowTheGloss) {
    Open();
    for (const auto* button : engine::GameObject::FindObjectsOfType<engine::Button>()) {
        const engine::GameObject* object = button->gameObject();
        const auto* face = object->GetComponent<engine::Image>();
        if (!object->activeInHierarchy() || !face || face->sprite.rfind("Ui/Button/", 0) != 0) continue;
        const engine::Rect rect = object->GetComponent<engine::RectTransform>()->canvasRect();
        const float glossBottom =
            rect.yMax() - static_cast<float>(art::ui::GlossBottom(rect.width, rect.height));
        for (const engine::GameObject* child : object->children()) {
            const auto* caption = child->GetComponent<engine::Text>();
            if (!caption || !child->activeInHierarchy() || caption->text.empty()) continue;
            const engine::Rect box = child->GetComponent<engine::RectTransform>()->canvasRect();
            const float middle = box.y + box.height / 2;
            const float inkTop = middle + caption->DrawnLayout().height() / 2;
            if (inkTop > glossBottom + 0.5f)
                ADD_FAILURE() << screen().name << ": \"" << caption->text << "\" on " << object->name()
                              << " reaches " << inkTop - glossBottom << " into the gloss";
            const float faceBottom =
                rect.yMax() - static_cast<float>(art::ui::FaceBottom(rect.width, rect.height));
            const float inkBottom = middle - caption->DrawnLayout().height() / 2;
            if (inkBottom < faceBottom - 0.5f)
                ADD_FAILURE() << screen().name << ": \"" << caption->text << "\" on " << object->name()
                              << " reaches " << faceBottom - inkBottom << " onto the lip";
        }
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (std::size_t s = 0; s < Screens().size(); ++s) {
        for (int language = 0; language < 3; ++language)
            cases.push_back({s, language});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             return fmt::format("{}_{}", Screens()[info.param.screen].name,
                                                kLanguages[static_cast<std::size_t>(info.param.language)]);
                         });

// The game opens in a window three quarters of the reference size: the main screens keep their
// controls whole and apart and their labels readable there too.
class DefaultWindowLayoutTest : public ScreenLayoutTest {};

TEST_P(DefaultWindowLayoutTest, ControlsStayApartAndLabelsFit) {
    ScreenTour::Open(screen(), GetParam().language, {480.0f, 852.0f});
    for (const std::string& fault :
         screencheck::ControlFaults(screen().banner ? screencheck::kBannerTop : 0.0f))
        ADD_FAILURE() << screen().name << ": " << fault;
    for (const std::string& fault : screencheck::TextFaults())
        ADD_FAILURE() << screen().name << ": " << fault;
}

std::vector<Case> MainScreens() {
    std::vector<Case> cases;
    for (std::size_t s = 0; s < Screens().size(); ++s) {
        const std::string_view name = Screens()[s].name;
        if (name != "ZooMain" && name != "Labo" && name != "Tansaku" && name != "Story") continue;
        for (int language = 0; language < 3; ++language)
            cases.push_back({s, language});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MainScreens, DefaultWindowLayoutTest, ::testing::ValuesIn(MainScreens()),
                         [](const auto& info) {
                             return fmt::format("{}_{}", Screens()[info.param.screen].name,
                                                kLanguages[static_cast<std::size_t>(info.param.language)]);
                         });

}  // namespace

namespace {

// Every word a player sees follows the language, the words drawn beside the text table's rows too.
class ScreenWordsTest : public ScreenTour, public ::testing::WithParamInterface<int> {
  protected:
    static std::string Caption(std::string_view button) {
        const engine::GameObject* object = engine::GameObject::Find(button);
        const auto* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : "(no " + std::string(button) + ")";
    }
    int language() const { return GetParam(); }
    std::string Word(int row) const { return Language_Other::Language_Game(row, language()); }
};

TEST_P(ScreenWordsTest, TheSoundSwitchesSayOffAndOn) {
    Open("ZooSettings", language());
    EXPECT_EQ(Caption("Btn_Se_0"), Word(26));
    EXPECT_EQ(Caption("Btn_Se_1"), Word(27));
    EXPECT_EQ(Caption("Btn_Bgm_0"), Word(26));
    EXPECT_EQ(Caption("Btn_Bgm_1"), Word(27));
    EXPECT_NE(Word(26), Word(27));
}

TEST_P(ScreenWordsTest, TheThawedAnimalsBannerSaysNewOrLevelUp) {
    Open("LaboOpening", language());
    const auto* open = engine::GameObject::FindObjectOfType<Ice_Open_Manager>();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->_new_text_Obj->GetComponentInChildren<engine::Text>(true)->text, Word(28));
    EXPECT_EQ(open->_lvup_text_Obj->GetComponentInChildren<engine::Text>(true)->text, Word(29));
}

// The desktop's banner and video placeholders, from the boot scene on as the player meets them.
TEST_P(ScreenWordsTest, TheAdPlaceholdersSayAd) {
    Open(Screen{"BootedZoo", "Boot", Played, {"wait"}}, language());
    const engine::GameObject* banner =
        engine::GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kBannerName);
    ASSERT_TRUE(banner && banner->activeInHierarchy()) << "the zoo shows the banner";
    EXPECT_EQ(banner->GetComponentInChildren<engine::Text>(true)->text, Word(25));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenWordsTest, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(kLanguages[static_cast<std::size_t>(info.param)]);
});

}  // namespace
