/*
 * Runs the root scene with its DateManager and follows what happens at start, on saving and on
 * scene changes. Start boots the game on a save folder, the tests then act through DateManager and
 * the game, and results are read from the record on disk, the preferences, the log, the active
 * scene and the playing track. BannerRecorder stands at the receiving end of the banner calls.
 * Several tests end the game, reset the process state and start again, to see what survives a
 * restart.
 */
#include "foundation/DateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using My_Date_Constants::Kihon;
using My_Date_Constants::Stage_Date;

// Stands in for the game's ad facade: it only notes the banner calls that reach it by its tag.
class BannerRecorder : public engine::Component {
  public:
    std::vector<std::string> calls;
    static void Methods(engine::MethodTable<BannerRecorder>& table) {
        // Banner calls arrive by method name, so these two names are the contract with
        // DateManager; with another spelling the list would stay empty.
        table.Bind("Banner_Show", &BannerRecorder::Show);
        table.Bind("Banner_Hide", &BannerRecorder::Hide);
    }
    void Show() { calls.emplace_back("Show"); }
    void Hide() { calls.emplace_back("Hide"); }
};

void AddBannerRecorder() {
    engine::GameObject* facade = engine::GameObject::Create("AdMobManager");
    facade->SetTag(std::string(DateManager::kAdFacadeTag));
    // The recorder has to outlive the scene changes it observes, otherwise its list would be lost
    // with the first scene.
    engine::GameObject::DontDestroyOnLoad(facade);
    facade->AddComponent<BannerRecorder>();
}

std::vector<std::string> BannerCalls() {
    return engine::GameObject::FindObjectOfType<BannerRecorder>()->calls;
}

class DateManagerTest : public roottest::RootTest {};

TEST_F(DateManagerTest, FirstStartSendsOneEventAndWritesTheFirstRunValues) {
    // Starts on a folder without a saved game. The same folder is used for the second start, which
    // must find the record and send no event.
    Start(roottest::Scenes(), Folder());

    ASSERT_EQ(game->analyticsEvents().size(), 1u);
    EXPECT_EQ(game->analyticsEvents()[0].name, "Game_Date");
    EXPECT_EQ(game->analyticsEvents()[0].params, (engine::AnalyticsParams{{"GameStart", true}}));
    // The fallback of -1 separates a volume that was written as 1 from a key that is missing.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("bgm_volume_key", -1.0f), 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("se_volume_key", -1.0f), 1.0f);
    EXPECT_TRUE(Kihon::LoadCheck);
    EXPECT_TRUE(engine::Platform::keepAwake());

    const SaveData& file = SavedRecord();
    EXPECT_TRUE(file.Flg);
    EXPECT_EQ(file.ReviewCnt, 0);
    EXPECT_EQ(file.Snd_Bgm, 1.0f);
    EXPECT_EQ(file.Snd_Se, 1.0f);
    EXPECT_EQ(file.Capsule[0], -1);

    // The game ends before the process state is reset, and the new start then has only the files
    // and preferences to go by.
    game.reset();
    ResetProcess();
    Start(roottest::Scenes(), Folder());
    EXPECT_TRUE(game->analyticsEvents().empty());
}

TEST_F(DateManagerTest, SavedVolumesReachTheSourcesAndThePreferences) {
    const auto folder = SavedGame([](SaveData& save) {
        save.Snd_Bgm = 0.25f;
        save.Snd_Se = 0.5f;
    });
    Start(roottest::Scenes(), folder);

    EXPECT_EQ(engine::PlayerPrefs::GetFloat("bgm_volume_key"), 0.25f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("se_volume_key"), 0.5f);
    EXPECT_EQ(AudioManager::Instance()->_bgmSource->volume(), 0.25f);
    EXPECT_EQ(AudioManager::Instance()->_seSourceList.back()->volume(), 0.5f);
}

TEST_F(DateManagerTest, OwnBannerTurnsOnOnceTheTutorialIsDone) {
    // Tests both sides of the limit: 22 leaves the flag off, 23 turns it on. Each round takes down
    // its game before the next start.
    for (const int tyuto : {22, 23}) {
        const auto folder = SavedGame([tyuto](SaveData& save) { save.Tyuto_Cnt = tyuto; });
        Start(roottest::Scenes(), folder);
        EXPECT_EQ(SaveData::Instance().Ad_Jisya, tyuto == 23) << tyuto;
        // The flag changes in memory only, so the record on disk still has the old value even for
        // 23.
        EXPECT_FALSE(SavedRecord().Ad_Jisya) << "the next save writes it, not the start";
        game.reset();
        ResetProcess();
    }
}

enum class Event { Pause, Quit, BackKey };

class DateManagerSaves : public roottest::RootTest, public ::testing::WithParamInterface<Event> {};

TEST_P(DateManagerSaves, OnPauseQuitAndTheBackKey) {
    Start(roottest::Scenes(), SavedGame([](SaveData&) {}));
    // Changes only the copy in memory. The record can show 321 only if the event itself caused a
    // save.
    SaveData::Instance().My_Coin = 321;
    switch (GetParam()) {
        case Event::Pause:
            game->SetPaused(true);
            break;
        case Event::Quit:
            game->Quit();
            break;
        case Event::BackKey:
            game->PressKey(engine::Key::Escape);
            // Besides saving, the back key has to ask the game to quit.
            EXPECT_TRUE(game->quitRequested());
            break;
    }
    EXPECT_EQ(SavedRecord().My_Coin, 321);
}

INSTANTIATE_TEST_SUITE_P(Each, DateManagerSaves,
                         ::testing::Values(Event::Pause, Event::Quit, Event::BackKey));

struct SceneCase {
    int index;
    int syakin;
    int area;
    std::string scene;
    std::vector<std::string> banner;
    std::string track;  // playing afterwards; "Bgm0" was playing before, "" is silence
};

// Index 2 takes its track from the area (3 gives Bgm_Tansaku_3), and index 4 from syakin, where 11
// and 12 give different tracks. An empty banner list means that no call is made at all. Indexes 0,
// 5, 7 and -1 leave the music as it was, while 6 silences it.
const std::vector<SceneCase> kSceneTable = {
    {0, 0, 0, "Language_Serect_Start", {}, "Bgm0"},
    {1, 0, 0, "Zoo", {"Show"}, "Bgm_Zoo"},
    {2, 0, 3, "Tansaku", {"Hide"}, "Bgm_Tansaku_3"},
    {2, 0, 1, "Tansaku", {"Hide"}, "Bgm_Tansaku_1"},
    {3, 0, 0, "Labo", {}, "Bgm_Labo"},
    {4, 11, 0, "Story", {"Hide"}, "Bgm_PlayerStory"},
    {4, 12, 0, "Story", {"Hide"}, "Bgm_StoryTegami"},
    {5, 0, 0, "Opning", {}, "Bgm0"},
    {6, 0, 0, "Ending", {"Hide"}, ""},
    {7, 0, 0, "Root", {}, "Bgm0"},
    {-1, 0, 0, "Root", {}, "Bgm0"},
};

class ScreenChangeTable : public roottest::RootTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(ScreenChangeTable, SavesThenSwitchesBannerMusicAndScene) {
    const SceneCase& c = GetParam();
    Start(roottest::Scenes(AddBannerRecorder),
          SavedGame([&c](SaveData& save) { save.Syakin_Cnt = c.syakin; }));
    Stage_Date::Serect_Stage = c.area;
    // Gives every case a track that is already playing, so music left alone can be told from music
    // stopped. The step lets it begin before the change is requested.
    AudioManager::Instance()->PlayBGM("Bgm0", 1.0f);
    game->Step();
    SaveData::Instance().My_Coin = 55;

    DateManager::ScreenChange(c.index);
    // Read before the change is finished, so the save must happen inside the ScreenChange call and
    // not at the end of the fade.
    EXPECT_EQ(SavedRecord().My_Coin, 55);
    EXPECT_TRUE(game->LogContains("シーンチェンジ呼ばれた" + std::to_string(c.index)));
    FinishChange();

    EXPECT_EQ(roottest::ActiveScene(), c.scene);
    EXPECT_EQ(BannerCalls(), c.banner);
    EXPECT_EQ(roottest::PlayingTrack(), c.track);
}

INSTANTIATE_TEST_SUITE_P(EveryIndex, ScreenChangeTable, ::testing::ValuesIn(kSceneTable));

// Sends the same request twice in one frame and a different one 20 steps later, while the change
// is still running. A single Hide in the list shows that the repeat had no effect, and the silent
// Ending shows that the late request altered neither scene nor music.
TEST_F(DateManagerTest, RequestDuringAChangeIsIgnoredSoTheEndingStillComes) {
    Start(roottest::Scenes(AddBannerRecorder), SavedGame([](SaveData&) {}));
    DateManager::ScreenChange(6);
    DateManager::ScreenChange(6);  // the same tap again, in the same frame
    game->Step(20);
    game->ClearLog();
    DateManager::ScreenChange(1);
    EXPECT_TRUE(game->LogContains("index 1 is ignored"));
    FinishChange();

    EXPECT_EQ(roottest::ActiveScene(), "Ending");
    EXPECT_EQ(BannerCalls(), std::vector<std::string>{"Hide"});
    EXPECT_EQ(roottest::PlayingTrack(), "");

    DateManager::ScreenChange(1);  // once the ending is in, changes work again
    FinishChange();
    EXPECT_EQ(roottest::ActiveScene(), "Zoo");
}

TEST_F(DateManagerTest, AMissingTrackIsLoggedAndTheSceneStillChanges) {
    Start(roottest::Scenes(), SavedGame([](SaveData&) {}));
    AudioManager::Instance()->PlayBGM("Bgm_Zoo", 1.0f);
    Stage_Date::Serect_Stage = 9;  // an area that has no music of its own
    DateManager::ScreenChange(2);
    FinishChange();

    EXPECT_TRUE(game->LogContains("Bgm_Tansaku_9という名前のBGMがありません"));
    EXPECT_EQ(roottest::ActiveScene(), "Tansaku");
    // The track that was playing goes on, since there is nothing to replace it with.
    EXPECT_EQ(roottest::PlayingTrack(), "Bgm_Zoo");
}

TEST_F(DateManagerTest, WithoutTheFadeTheSceneStillChanges) {
    Start(roottest::Scenes(), SavedGame([](SaveData&) {}));
    engine::GameObject::Destroy(engine::GameObject::Find("FadeInOut"));
    // Lets the destruction take effect, so that ScreenChange finds no fade object.
    game->Step();
    DateManager::ScreenChange(3);
    // Two steps are enough here because there is no fade to wait for, so FinishChange is not
    // needed.
    game->Step(2);

    EXPECT_TRUE(game->LogContains("FadeInOutis nothing"));
    EXPECT_EQ(roottest::ActiveScene(), "Labo");
    EXPECT_EQ(roottest::PlayingTrack(), "Bgm_Labo");
}

// Loads a scene that brings its own DateManager. The one from the start must survive as the same
// object, and the new one must be gone within two steps.
TEST_F(DateManagerTest, LaterRootManagerRemovesItself) {
    Start(roottest::Scenes(), SavedGame([](SaveData&) {}));
    DateManager* first = engine::GameObject::FindObjectOfType<DateManager>();
    engine::SceneManager::RegisterScene("Later", [](engine::Scene&) {
        engine::GameObject::Create("DateManager")->AddComponent<DateManager>();
    });
    engine::SceneManager::LoadScene("Later");
    game->Step(2);

    const auto managers = engine::GameObject::FindObjectsOfType<DateManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0], first);
    // The tag must also lead to a single object. Its spelling here has to match the one in use, so
    // correcting it in one place alone would break the lookup.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("RootMangaer").size(), 1u);
}

}  // namespace
