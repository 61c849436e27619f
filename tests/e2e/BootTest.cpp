#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/testing/HeadlessGame.h"
#include "foundation/DateManager.h"
#include "scenes/SceneRegistry.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using roottest::ActiveScene;
using roottest::PlayingTrack;

// Whole runs of the game from its boot scene, with the data folder of one player.
class BootTest : public roottest::RootTest {
  protected:
    void Boot(std::filesystem::path dataDir) {
        BootFrom(scenes::kStartScene, scenes::RegisterAllScenes, std::move(dataDir));
    }

    void BootAtTheZoo() {
        Boot(SavedGame([](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
        }));
        ASSERT_EQ(ActiveScene(), "Zoo");
    }

    void Tap(std::string_view button) {
        ASSERT_TRUE(game->Click(button)) << button;
        FinishChange();
    }

    // Placeholder screens offer a button for each way on; a screen with its own content by now has
    // its own way there, for which the scene switch stands in.
    void TapOrChange(std::string_view button, int index) {
        if (game->CentreOf(button)) {
            Tap(button);
            // A way that asks first (the zoo's ending button) is taken with the question's first answer.
            if (game->CentreOf("Btn_Message0")) Tap("Btn_Message0");
            return;
        }
        DateManager::ScreenChange(index);
        FinishChange();
    }
};

TEST_F(BootTest, FirstStartSetsUpWritesTheSaveAndOpensTheOpening) {
    Boot(Folder());

    EXPECT_EQ(ActiveScene(), "Opning");
    EXPECT_TRUE(std::filesystem::exists(Folder() / "SaveData"));
    ASSERT_EQ(game->analyticsEvents().size(), 1u);
    EXPECT_EQ(game->analyticsEvents()[0].name, "Game_Date");
    const SaveData& file = SavedRecord();
    EXPECT_TRUE(file.Flg);
    EXPECT_EQ(file.My_Language, 0);
    EXPECT_EQ(file.Capsule[0], -1);
}

TEST_F(BootTest, DamagedSaveIsSetAsideAndTheGameStartsAfresh) {
    const std::string garbage = "not a save file at all";
    std::ofstream(Folder() / "SaveData") << garbage;
    Boot(Folder());

    EXPECT_EQ(ActiveScene(), "Opning");
    EXPECT_TRUE(game->LogContains("SaveData: the save file cannot be read"));
    EXPECT_TRUE(SavedRecord().Flg);
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        std::ifstream in(entry.path());
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        keptAside += entry.path().filename() != "SaveData" && content == garbage;
    }
    EXPECT_EQ(keptAside, 1);
}

TEST_F(BootTest, UnfinishedTutorialResumesInTheLaboratory) {
    Boot(SavedGame([](SaveData& save) {
        save.Opning = true;
        save.Tyuto_Cnt = 16;
    }));
    EXPECT_EQ(ActiveScene(), "Labo");
    EXPECT_EQ(PlayingTrack(), "Bgm_Labo");
    EXPECT_EQ(SavedFile()["Tyuto_Cnt"], 17);
}

struct Way {
    std::string button;
    int index;  // the scene it leads to
};

struct Visit {
    Way there;              // from the zoo
    std::string scene;      // where it leads
    std::string track;      // playing there ("" silence)
    std::vector<Way> back;  // on to the zoo again
};

TEST_F(BootTest, EveryScenesRouteRunsThereAndBackWithSaveMusicAndFade) {
    BootAtTheZoo();
    EXPECT_EQ(PlayingTrack(), "Bgm_Zoo");

    const Way home{"Btn_Zoo", 1};
    const std::vector<Visit> visits = {
        // The zoo's way goes through the area chooser and its fee (the road test walks it).
        {{"Btn_Haikei0", 2}, "Tansaku", "Bgm_Tansaku_0", {home}},
        {{"Btn_Labo", 3}, "Labo", "Bgm_Labo", {home}},
        {{"Btn_Story", 4}, "Story", "Bgm_PlayerStory", {home}},
        {{"Btn_Opning", 5}, "Opning", "Bgm_Zoo", {home}},
        {{"Btn_Ending", 6}, "Ending", "", {home}},
        // The first-start picker leads on to the opening when it is closed.
        {{"Btn_Language_Serect_Start", 0}, "Language_Serect_Start", "Bgm_Zoo", {{"Btn_Exit", 5}, home}},
    };
    int coins = 0;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.scene);
        SaveData::Instance().My_Coin = ++coins;
        TapOrChange(visit.there.button, visit.there.index);
        EXPECT_EQ(ActiveScene(), visit.scene);
        EXPECT_EQ(SavedFile()["My_Coin"], coins) << "saved on the way";
        EXPECT_EQ(PlayingTrack(), visit.track);
        EXPECT_EQ(engine::GameObject::FindWithTag("Canvas")->childCount(), 0) << "the fade is gone";
        for (const Way& step : visit.back)
            TapOrChange(step.button, step.index);
        EXPECT_EQ(ActiveScene(), "Zoo");
        EXPECT_EQ(PlayingTrack(), "Bgm_Zoo");
    }
}

TEST_F(BootTest, DoubleTapChangesSceneOnce) {
    BootAtTheZoo();
    SaveData::Instance().My_Coin = 1000;
    ASSERT_TRUE(game->Click("Btn_Tansaku"));  // the area chooser
    game->ClearLog();
    ASSERT_TRUE(game->Click("Btn_Haikei0"));
    ASSERT_TRUE(game->Click("Btn_Haikei0"));
    FinishChange();

    EXPECT_EQ(ActiveScene(), "Tansaku");
    int changes = 0;
    for (const auto& line : game->logLines())
        changes += line.text.starts_with("シーンチェンジ呼ばれた");
    EXPECT_EQ(changes, 1);
}

TEST_F(BootTest, BackKeySavesAndQuits) {
    BootAtTheZoo();
    SaveData::Instance().My_Coin = 4321;
    game->PressKey(engine::Key::Escape);

    EXPECT_TRUE(game->quitRequested());
    EXPECT_EQ(SavedRecord().My_Coin, 4321);
}

}  // namespace
