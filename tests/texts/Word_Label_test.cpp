/*
 * Tests labels that fill their text from a row of the text table, with the row number taken from
 * the object's name. The parsing of names is checked alone through Word_Label::RowFromName. The
 * other tests call Make inside a scene builder and let Load run the frame in which the labels
 * start. The language has to be set before Load, because a label reads it when it starts.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "tests/common/LogCapture.h"
#include "texts/Word_Btn.h"
#include "texts/Word_Kihon.h"
#include "texts/Word_UI.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// No row means that the name gives none. That differs from -1, which is a number that was read and
// is turned down later as out of range.
struct NameCase {
    const char* name;
    std::optional<int> row;
};

TEST(Word_Label, RowIsThePartBetweenTheFirstAndSecondUnderscore) {
    // The part must be a whole number and nothing else. "Label_12_b" gives 12 because the second
    // underscore ends the part, and "Btn__3" gives none because its part is empty. 99999999999
    // does not fit an int and gives none instead of a wrapped number.
    const NameCase cases[] = {
        {"Btn_2", 2},
        {"Label_12_b", 12},
        {"_3", 3},
        {"UI_07", 7},
        {"Btn_-1", -1},
        {"Btn__3", {}},
        {"Btn", {}},
        {"Btn_", {}},
        {"Btn_x", {}},
        {"Btn_3x", {}},
        {"Btn_ 3", {}},
        {"", {}},
        {"Btn_99999999999", {}},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Word_Label::RowFromName(c.name), c.row) << c.name;
}

// Labels as a scene makes them: an object named by its row, with the text the scene gave it.
class LabelTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The capture is a member and already listens during the reset, so anything logged there
        // is dropped.
        errors.Clear();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Returns null when withText is false. Otherwise the text belongs to the object, and its
    // starting words let a test tell a label that was left alone from one that was filled.
    template <class Label>
    engine::Text* Make(const std::string& name, bool withText = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        engine::Text* text = withText ? object->AddComponent<engine::Text>("from the scene") : nullptr;
        object->AddComponent<Label>();
        return text;
    }
    // Builds a scene from `build` and runs its first frame, so the labels start.
    void Load(std::function<void()> build) {
        // The callers' lambdas capture their locals by reference, which holds because the scene is
        // built before Load returns.
        engine::SceneManager::RegisterScene("Labels", [build](engine::Scene&) { build(); });
        engine::SceneManager::LoadScene("Labels");
        engine::Engine::Step(1.0f / 60.0f);
    }

    testcommon::LogCapture errors{engine::LogLevel::Error};
};

TEST_F(LabelTest, EachLabelShowsItsRowInTheCurrentLanguage) {
    SaveData::Instance().My_Language = 1;
    engine::Text *close = nullptr, *review = nullptr, *settings = nullptr, *chinese = nullptr;
    Load([&] {
        close = Make<Word_Btn>("Btn_2");
        review = Make<Word_Kihon>("Kihon_1");
        settings = Make<Word_UI>("UI_11");
        chinese = Make<Word_Btn>("Btn_25_contact");
    });
    EXPECT_EQ(close->text, "Close");
    EXPECT_EQ(review->text, "Please give me a good review!");
    EXPECT_EQ(settings->text, "Language settings");
    EXPECT_EQ(chinese->text, "") << "a Chinese-only row shows nothing in English";
    // A cell that is empty in the current language is a valid result, not an error.
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(LabelTest, ARowEmptyInEveryLanguageShowsNothing) {
    SaveData::Instance().My_Language = 0;
    engine::Text* label = nullptr;
    Load([&] { label = Make<Word_UI>("UI_3"); });
    // The label began with "from the scene", so the blank was written by the label.
    EXPECT_EQ(label->text, "");
}

TEST_F(LabelTest, TextIsFilledOncePerSceneLoad) {
    SaveData::Instance().My_Language = 0;
    engine::Text* label = nullptr;
    Load([&] { label = Make<Word_Btn>("Btn_2"); });
    EXPECT_EQ(label->text, "关闭");
    // Changing the language does not reach a label that is already filled; new words need a new
    // scene load.
    SaveData::Instance().My_Language = 2;
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(label->text, "关闭");
}

TEST_F(LabelTest, ABadNameOrRowKeepsTheScenesTextAndIsLogged) {
    SaveData::Instance().My_Language = 1;
    std::vector<engine::Text*> labels;
    Load([&] {
        // The first three names give no row. 27 and -1 are read as numbers but lie outside the
        // table.
        for (const char* name : {"Btn__3", "Btn", "Btn_two", "Btn_27", "Btn_-1"})
            labels.push_back(Make<Word_Btn>(name));
        Make<Word_UI>("UI_7", false);
    });
    for (engine::Text* label : labels)
        EXPECT_EQ(label->text, "from the scene");
    // Five bad labels and the one without a text make 6 lines, in the order the objects were made:
    // index 3 is "Btn_27" and index 5 is "UI_7".
    ASSERT_EQ(errors.lines.size(), labels.size() + 1);
    EXPECT_NE(errors.lines[0].find("Btn__3"), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[3].find("row 27 is outside"), std::string::npos) << errors.lines[3];
    EXPECT_NE(errors.lines[5].find("has no text"), std::string::npos) << errors.lines[5];
}

}  // namespace
