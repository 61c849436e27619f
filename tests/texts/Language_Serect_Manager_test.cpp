/*
 * Drives the language panel through real scene loads: a test prepares the save, opens a registered
 * scene, calls the panel's handlers directly and then reads the marks, the language and the active
 * scene. The scene builders and the tests share g_picker, which BuildPicker fills, so a test may
 * use it only after Open. "Cregit" holds a panel that waits to be opened, while
 * "Language_Serect_Start" opens it by itself with a language taken from the device. A changed
 * language leads from the first to "Zoo"; closing the second leads to "Opning".
 */
#include "texts/Language_Serect_Manager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "foundation/AudioManager.h"
#include "foundation/SaveData.h"
#include "tests/common/LogCapture.h"
#include "tests/common/SavedRecord.h"
#include "texts/Language_Serect_Start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// An id is both the value kept in My_Language and the index into _mark, so MarkShown can be
// compared with these directly.
constexpr int kChinese = 0;
constexpr int kEnglish = 1;
constexpr int kThai = 2;

// Not cleared between tests, so it says nothing about the current test until Open has built a
// scene.
Language_Serect_Manager* g_picker = nullptr;

// A panel as a scene lays it out: a hidden Thai button, a mark per language.
void BuildPicker() {
    engine::GameObject* holder = engine::GameObject::Create("Language_Serect_Manager");
    g_picker = holder->AddComponent<Language_Serect_Manager>();
    g_picker->_canvas = engine::GameObject::Create("Canvas_Language");
    // The order of creation ties a mark to its language: the mark made for id 2 ends up as
    // _mark[2].
    for (int id = 0; id < 3; ++id) {
        g_picker->_mark.push_back(
            engine::GameObject::Create("Mark" + std::to_string(id), g_picker->_canvas.get()));
    }
    g_picker->_btn_tai = engine::GameObject::Create("Btn_Language2", g_picker->_canvas.get());
    // Starts hidden, so finding it active after Syoki_Set shows that opening the panel turned it
    // on.
    g_picker->_btn_tai->SetActive(false);
}

class PickerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests within one process reuse the name, which works because TearDown deletes the
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("mirelund_picker_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        SaveData::SetDataFolder(folder_);
        SaveData::Instance().Flg = true;  // past the first-run set-up, as the boot scene leaves it
        engine::SceneManager::RegisterScene("Language_Serect_Start", [](engine::Scene&) {
            // Has to run first, because the start component is handed the g_picker that this call
            // sets.
            BuildPicker();
            engine::GameObject::Create("Language_Serect_Start")
                ->AddComponent<Language_Serect_Start>()
                ->_language_Serect_Manager = g_picker;
        });
        engine::SceneManager::RegisterScene("Cregit", [](engine::Scene&) {
            engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
            BuildPicker();
        });
        // The picker went before the first start scene opens it, as a builder that drops it would leave it.
        engine::SceneManager::RegisterScene("PickerGone", [](engine::Scene&) {
            BuildPicker();
            engine::GameObject::Create("Language_Serect_Start")
                ->AddComponent<Language_Serect_Start>()
                ->_language_Serect_Manager = g_picker;
            // The start component has its reference by now, so it meets a picker that was wired
            // and then went, not one that was never set.
            engine::GameObject::Destroy(g_picker->gameObject());
            engine::GameObject::Destroy(g_picker->_mark[1].get());
        });
        // Empty, because the tests only look at which scene becomes active.
        engine::SceneManager::RegisterScene("Zoo", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Opning", [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::Platform::SetLanguageOverride("");
        engine::Engine::Reset();
        // The save is pointed away from the folder before the folder is deleted.
        SaveData::SetDataFolder({});
        std::filesystem::remove_all(folder_);
    }

    // LoadScene only requests the load. The frame after it carries the load out and lets the new
    // components start, so g_picker and its panel are ready when this returns.
    static void Open(std::string_view scene) {
        engine::SceneManager::LoadScene(scene);
        Frame();
    }
    static void Frame() { engine::Engine::Step(1.0f / 60.0f); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    // Returns the index of the shown mark, or -1 if there is none. With marks 0 and 2 both shown,
    // the check fails at index 2 and the scan still goes on, returning 2.
    static int MarkShown() {
        int shown = -1;
        for (std::size_t i = 0; i < g_picker->_mark.size(); ++i) {
            if (!g_picker->_mark[i]->activeSelf()) continue;
            EXPECT_EQ(shown, -1) << "two marks shown";
            shown = static_cast<int>(i);
        }
        return shown;
    }
    // Reads the saved record and not SaveData::Instance, to tell a language that was written from
    // one that is only set in memory.
    static int SavedLanguage() { return testcommon::SavedRecord().My_Language; }

    std::filesystem::path folder_;
};

TEST_F(PickerTest, PanelStaysClosedUntilOpenedThenMarksTheCurrentLanguage) {
    SaveData::Instance().My_Language = kThai;
    Open("Cregit");
    // BuildPicker leaves the canvas active, so the picker itself must have closed it during the
    // first frame.
    EXPECT_FALSE(g_picker->_canvas->activeSelf());

    g_picker->Syoki_Set();
    EXPECT_TRUE(g_picker->_canvas->activeSelf());
    EXPECT_TRUE(g_picker->_btn_tai->activeSelf());
    EXPECT_EQ(MarkShown(), kThai);
    EXPECT_EQ(g_picker->_serect_language, kThai);
}

TEST_F(PickerTest, ClosingWithoutChoosingChangesNothingAndLoadsNoScene) {
    SaveData::Instance().My_Language = kEnglish;
    Open("Cregit");
    g_picker->Syoki_Set();
    g_picker->Btn_Exit();
    EXPECT_FALSE(g_picker->_canvas->activeSelf());
    // Asked before the next frame, while a load requested by Btn_Exit would still be pending.
    EXPECT_FALSE(engine::SceneManager::loadPending());
    Frame();
    EXPECT_EQ(ActiveScene(), "Cregit");
    EXPECT_EQ(SaveData::Instance().My_Language, kEnglish);
}

TEST_F(PickerTest, ChoosingBackTheCurrentLanguageBeforeClosingLoadsNoScene) {
    SaveData::Instance().My_Language = kEnglish;
    Open("Cregit");
    g_picker->Syoki_Set();
    // Goes from 1 to 0 and back to 1. The picker decides on closing, so a detour that ends at the
    // current language counts as no change.
    g_picker->Btn_Chk(kChinese);
    EXPECT_EQ(MarkShown(), kChinese);
    EXPECT_EQ(SaveData::Instance().My_Language, kEnglish) << "nothing applies before the panel closes";
    g_picker->Btn_Chk(kEnglish);
    g_picker->Btn_Exit();
    Frame();
    EXPECT_EQ(ActiveScene(), "Cregit");
}

TEST_F(PickerTest, AnotherLanguageIsAppliedSavedAndTheZooReloaded) {
    SaveData::Instance().My_Language = kEnglish;
    Open("Cregit");
    g_picker->Syoki_Set();
    g_picker->Btn_Chk(kThai);
    g_picker->Btn_Exit();
    // The language changes within Btn_Exit itself, while the scene follows a frame later. The
    // saved record is read after that frame, so the test leaves open which of the two steps writes
    // it.
    EXPECT_EQ(SaveData::Instance().My_Language, kThai);
    EXPECT_EQ(ActiveScene(), "Cregit") << "the load waits for the next frame";
    Frame();
    EXPECT_EQ(ActiveScene(), "Zoo");
    EXPECT_EQ(SavedLanguage(), kThai);
}

TEST_F(PickerTest, LanguageButtonsAndTheCloseButtonPlayTheButtonSound) {
    Open("Cregit");
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->_seDic.contains("Btn"));
    g_picker->Syoki_Set();
    EXPECT_EQ(audio->_nextSEName, "") << "opening the panel is silent";
    g_picker->Btn_Chk(kThai);
    EXPECT_EQ(audio->_nextSEName, "Btn");
    // Btn_Exit is expected to request the same name again, so without clearing it the last check
    // would pass on what Btn_Chk left behind.
    audio->_nextSEName.clear();
    g_picker->Btn_Exit();
    EXPECT_EQ(audio->_nextSEName, "Btn");
}

TEST_F(PickerTest, APickerOrMarkThatWentIsSkippedAndReported) {
    // Starts before the scene opens, so that errors logged during the load are caught too.
    testcommon::LogCapture errors{engine::LogLevel::Error};
    Open("PickerGone");
    Frame();
    errors.Stop();
    // One line after two frames: the lost picker is not reported again in the second frame, and
    // the destroyed mark adds no line of its own.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("no language picker"), std::string::npos);
}

TEST_F(PickerTest, AnIdWithoutAMarkShowsNone) {
    // The marks cover 0 to 2, so 4 lies past the end, and the -1 below lies before the start. The
    // last call, with 1, shows that marks still work after such ids.
    SaveData::Instance().My_Language = 4;
    Open("Cregit");
    g_picker->Syoki_Set();
    EXPECT_EQ(MarkShown(), -1);
    g_picker->chk_mark(-1);
    EXPECT_EQ(MarkShown(), -1);
    g_picker->chk_mark(1);
    EXPECT_EQ(MarkShown(), 1);
}

struct DeviceCase {
    const char* locale;
    int preselected;
};

class FirstStartTest : public PickerTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(FirstStartTest, PreselectsFromTheDeviceLanguageAndOpensThePanel) {
    // Set before the scene opens, because the preselection is made while it opens.
    engine::Platform::SetLanguageOverride(GetParam().locale);
    Open("Language_Serect_Start");
    EXPECT_TRUE(g_picker->_canvas->activeSelf());
    // A preselected language is in My_Language while the panel is still open, unlike a tapped one,
    // which waits for Btn_Exit.
    EXPECT_EQ(SaveData::Instance().My_Language, GetParam().preselected);
    EXPECT_EQ(MarkShown(), GetParam().preselected);
}

// Column 0 is Chinese in this edition, yet a Japanese device takes id 0 and a Chinese one English.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest,
                         testing::Values(DeviceCase{"th_TH.UTF-8", kThai}, DeviceCase{"ja_JP.UTF-8", 0},
                                         DeviceCase{"zh_CN.UTF-8", kEnglish}, DeviceCase{"en_US", kEnglish},
                                         DeviceCase{"fr_FR", kEnglish}, DeviceCase{"C", kEnglish}));

TEST_F(PickerTest, FirstStartGoesOnToTheOpeningEvenWithThePreselectedLanguage) {
    engine::Platform::SetLanguageOverride("th_TH");
    Open("Language_Serect_Start");
    // Thai is already the current language here, which in "Cregit" would mean no load at all. On a
    // first start closing must lead on anyway, or the player would be stuck.
    g_picker->Btn_Exit();
    Frame();
    EXPECT_EQ(ActiveScene(), "Opning");
    EXPECT_EQ(SavedLanguage(), kThai);
}

TEST_F(PickerTest, FirstStartAppliesTheChosenLanguage) {
    engine::Platform::SetLanguageOverride("en_GB");
    Open("Language_Serect_Start");
    // Chinese has id 0, which must count as a real choice and not as nothing chosen.
    g_picker->Btn_Chk(kChinese);
    g_picker->Btn_Exit();
    EXPECT_EQ(SaveData::Instance().My_Language, kChinese);
    Frame();
    EXPECT_EQ(ActiveScene(), "Opning");
}

}  // namespace
