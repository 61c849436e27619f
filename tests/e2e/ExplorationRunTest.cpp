#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "scenes/SceneRegistry.h"
#include "stage/Ad_Uriko.h"
#include "stage/Ice.h"
#include "stage/Key_Manager.h"
#include "stage/Player_Manager.h"
#include "stage/Result_Manager.h"
#include "stage/Stage_Manager.h"
#include "stage/UI_Coin_Manager.h"
#include "tests/foundation/RootSceneFixture.h"
#include "tests/stage/ScriptedStageRandom.h"

namespace {

using engine::GameObject;
using roottest::ActiveScene;

constexpr int kColumns = 7;
constexpr int kShaft = 3;  // the player's column
constexpr int kPlain = 1;
constexpr int kRock = 4;
constexpr int kCoinBag = 6;
constexpr int kHardest = 9;
constexpr int kStartCoins = 1000;
constexpr int kFirstAreaFee = 500;
constexpr engine::Vector2 kFinger{320.0f, 500.0f};

// A returning player walks from the zoo into the shaft and digs with one finger on the field.
class ExplorationRunTest : public roottest::RootTest {
  protected:
    void LaunchIntoTheShaft() {
        const std::filesystem::path data = SavedGame([](SaveData& save) {
            save.Opning = true;
            save.Tyuto_Cnt = 23;
            save.My_Coin = kStartCoins;
        });
        engine::testing::HeadlessOptions options;
        options.scene = scenes::kStartScene;
        options.registerScenes = scenes::RegisterAllScenes;
        options.dataDir = data;
        game = std::make_unique<engine::testing::HeadlessGame>(std::move(options));
        game->StepSeconds(0.55f);
        FinishChange();
        scenesSeen.push_back(ActiveScene());
        ASSERT_TRUE(game->Click("Btn_Tansaku"));
        ASSERT_TRUE(game->Click("Btn_Haikei0"));  // the first area, for its fee
        FinishChange();
        scenesSeen.push_back(ActiveScene());
        ASSERT_EQ(ActiveScene(), "Tansaku");
        stage = GameObject::FindObjectOfType<Stage_Manager>();
        player = GameObject::FindObjectOfType<Player_Manager>();
        keys = GameObject::FindObjectOfType<Key_Manager>();
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(stage->Stage_cnt_x, kColumns);
        for (int i = 0; i < 60 && !player->_ugoki; ++i)
            game->Step();
    }

    // The shaft under the player, from its second row down, walled with rock on both sides.
    void LayShaft(std::initializer_list<int> kinds) {
        int row = 1;
        for (const int kind : kinds) {
            Lay(row, kShaft - 1, kRock);
            Lay(row, kShaft, kind);
            Lay(row, kShaft + 1, kRock);
            ++row;
        }
    }
    void Lay(int row, int column, int kind) {
        const int hai = row * kColumns + column;
        stage->Stage_date_nam[static_cast<std::size_t>(hai)] = kind;
        stage->_iceS[static_cast<std::size_t>(hai)]->Syoki_Set(hai, kind);
    }

    // Finger down and one downward stroke: the player drills down while the finger is held.
    void StartDrilling() {
        game->Press(kFinger);
        game->Move(kFinger);
        game->Move(kFinger);
        for (int i = 1; i <= 3; ++i)
            game->Move({kFinger.x, kFinger.y - 10.0f * static_cast<float>(i)});
        finger = {kFinger.x, kFinger.y - 30.0f};
    }
    // Holds the finger still until `done`, at most `seconds`; true when it came.
    bool HoldUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            game->Move(finger);
        }
        return done();
    }
    static bool SellerOnScreen() {
        const auto* seller = GameObject::FindObjectOfType<Ad_Uriko>();
        return seller && seller->gameObject()->activeSelf();
    }
    static bool AdOnScreen() {
        const GameObject* overlay =
            GameObject::Find(com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kOverlayName);
        return overlay && overlay->activeInHierarchy();
    }
    static std::string MessageText() {
        const GameObject* text = GameObject::Find("Message_Text");
        return text ? text->GetComponent<engine::Text>()->text : "";
    }
    static Result_Manager* Result() { return GameObject::FindObjectOfType<Result_Manager>(); }

    std::vector<std::string> scenesSeen;
    Stage_Manager* stage = nullptr;
    Player_Manager* player = nullptr;
    Key_Manager* keys = nullptr;
    engine::Vector2 finger = kFinger;
};

TEST_F(ExplorationRunTest, ARunFromTheZooPullsAnAnimalDigsUntilExhaustedAndBanksIceAndCoinsOnTheWayBack) {
    LaunchIntoTheShaft();
    // Plain ice, a frozen animal, a coin bag, then hard ice deeper than the stamina reaches.
    LayShaft({130, kCoinBag, kHardest, kHardest, kHardest, kHardest, kHardest, kHardest});
    StartDrilling();

    ASSERT_TRUE(HoldUntil([&] { return !stage->_list_mirelund.empty(); }, 4.0f)) << "the animal is roped";
    EXPECT_EQ(stage->_nawa_cnt, 1);
    ASSERT_TRUE(HoldUntil([&] { return player->_tairyoku_cnt == 0; }, 40.0f)) << "stamina runs out";
    game->Release(finger);

    // Exhausted: the rice-ball seller may come; turned down, the run ends all the same.
    game->StepSeconds(2.2f);
    if (SellerOnScreen()) {
        ASSERT_TRUE(game->Click("Btn_Message1"));
    }
    ASSERT_TRUE(HoldUntil([] { return Result() && Result()->opened(); }, 4.0f)) << "the result screen opens";
    EXPECT_TRUE(keys->Get_Game_Stop());
    game->StepSeconds(1.5f);  // the one truck is on its way, the bag's coins are all in
    const int coins = SaveData::Instance().My_Coin;
    EXPECT_EQ(coins, kStartCoins - kFirstAreaFee + 5 * 10) << "every coin of the bag is credited, none twice";
    EXPECT_EQ(GameObject::FindObjectOfType<UI_Coin_Manager>()->_local_coin, coins);

    ASSERT_TRUE(game->Click("Btn_Result"));
    FinishChange();
    scenesSeen.push_back(ActiveScene());
    EXPECT_EQ(scenesSeen, (std::vector<std::string>{"Zoo", "Tansaku", "Zoo"}));

    const nlohmann::json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Mirelund_Box"], nlohmann::json::array({130}));
    EXPECT_EQ(saved["My_Coin"], coins);
}

TEST_F(ExplorationRunTest, TheRopeSellersVideoPlaysOnTheDesktopAndItsRopePullsTheNextAnimal) {
    LaunchIntoTheShaft();
    SaveData::Instance().My_Language = 1;
    LayShaft({130, 150, 190, kRock});
    StartDrilling();
    ASSERT_TRUE(HoldUntil([&] { return stage->_list_mirelund.size() == 2; }, 8.0f));
    ASSERT_TRUE(HoldUntil(SellerOnScreen, 4.0f)) << "the third animal finds no rope";
    game->Release(finger);
    game->StepSeconds(2.2f);                   // the seller walks up and offers
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look"
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(stage->_nawa_cnt, 0);

    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(stage->_nawa_cnt, 1);
    EXPECT_EQ(stage->_text_nawa_cnt->text, "× 1");
    EXPECT_EQ(MessageText(), "I got a rope.\n[ rope＋ 1 ]");
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Close"
    ASSERT_TRUE(HoldUntil([&] { return !SellerOnScreen() && !keys->Get_Game_Stop(); }, 4.0f));

    StartDrilling();
    ASSERT_TRUE(HoldUntil([&] { return stage->_list_mirelund.size() == 3; }, 4.0f));
    game->Release(finger);
    EXPECT_EQ(SaveData::Instance().Mirelund_Box, (std::vector<int>{130, 150, 190}));
    EXPECT_EQ(stage->_nawa_cnt, 0);
}

TEST_F(ExplorationRunTest, TheRiceBallSellersVideoFeedsTenOnceAndTheNextExhaustionEndsTheRun) {
    LaunchIntoTheShaft();
    SaveData::Instance().My_Language = 1;
    LayShaft({kPlain, kPlain, kPlain, kPlain});
    stagetest::ScriptedStageRandom sellerComes({0, 0});
    stage->_random = &sellerComes;
    player->Tairyoku_Hit(-(player->_tairyoku_cnt - 1), false, kPlain);
    StartDrilling();
    ASSERT_TRUE(HoldUntil(SellerOnScreen, 4.0f)) << "the exhausted player meets the seller";
    game->Release(finger);
    EXPECT_EQ(player->_tairyoku_cnt, 0);
    game->StepSeconds(2.2f);                   // the seller walks up and offers
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Look"
    EXPECT_TRUE(AdOnScreen());
    game->StepSeconds(1.2f);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(MessageText(), "Your health has recovered.\n[ Power＋ 10 ]");
    EXPECT_EQ(player->_tairyoku_cnt, 10);
    EXPECT_TRUE(player->_ad_tairyoku);
    ASSERT_TRUE(game->Click("Btn_Message0"));  // "Close"
    ASSERT_TRUE(HoldUntil([&] { return !SellerOnScreen() && !keys->Get_Game_Stop(); }, 4.0f));

    // The reward was had: the next exhaustion ends the run though the roll would call the seller.
    player->Tairyoku_Hit(-(player->_tairyoku_cnt - 1), false, kPlain);
    StartDrilling();
    ASSERT_TRUE(HoldUntil([&] { return stage->ending(); }, 4.0f));
    game->Release(finger);
    EXPECT_FALSE(SellerOnScreen());
    EXPECT_EQ(player->_anime_ugoki, Player_Manager::kPoseLeave);
}

}  // namespace
