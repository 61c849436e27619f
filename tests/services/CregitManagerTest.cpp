/*
 * Drives the settings panel of the zoo scene by tapping its buttons and checks three places that
 * have to agree: the save data, the volumes held by AudioManager, and the look of the switches.
 * The other buttons are followed to where they lead: language reload, web links, review panel and
 * chat group. Some tests launch several times, and between launches they drop the game and reset
 * the process state so that nothing carries over.
 */
#include "services/Cregit_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/platform/PlayerPrefs.h"
#include "foundation/AudioManager.h"
#include "foundation/Kihon.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/bridge/RecordingCoreUtilsBridge.h"
#include "tests/services/ServicesZooFixture.h"
#include "texts/Language_Other.h"

namespace {

using servicestest::ServicesZooTest;

class CregitManagerTest : public ServicesZooTest {
  protected:
    Cregit_Manager* Panel() const { return engine::GameObject::FindObjectOfType<Cregit_Manager>(); }
    // The panel starts hidden in a fresh zoo, so this is needed before tapping anything inside it.
    void OpenSettings() {
        Tap("Btn_Cregit");
        ASSERT_TRUE(Shown("Cregit"));
    }
    // Whether the switch pair shows `on` (or off) chosen: the chosen button wears the second look.
    static bool Chosen(const std::array<engine::Ref<engine::Image>, 2>& pair, const Cregit_Manager& panel,
                       int chosen) {
        // Index 0 is the off button and index 1 the on button. Both sprites are checked, so a pair
        // where the two buttons look alike counts as neither on nor off.
        return pair[chosen]->sprite == panel._Sprite_OnOff[1] &&
               pair[1 - chosen]->sprite == panel._Sprite_OnOff[0];
    }
    bool ShowsOn(const std::string& handler) const { return Shows(handler, 1); }
    bool ShowsOff(const std::string& handler) const { return Shows(handler, 0); }
    bool Shows(const std::string& handler, int chosen) const {
        const Cregit_Manager* panel = Panel();
        // Only "Btn_Se" selects the effects pair; any other name reads the music pair.
        return Chosen(handler == "Btn_Se" ? panel->_btn_Sprite_Se : panel->_btn_Sprite_Bgm, *panel, chosen);
    }
};

TEST_F(CregitManagerTest, TheEffectsSwitchMutesAtOnceKeepsTheMusicAndHoldsAfterARestart) {
    Launch();
    OpenSettings();
    EXPECT_TRUE(ShowsOn("Btn_Se"));
    // The suffix is the value chosen: _0 turns the channel off and _1 turns it on.
    Tap("Btn_Se_0");
    EXPECT_EQ(SaveData::Instance().Snd_Se, 0.0f);
    EXPECT_EQ(SaveData::Instance().Snd_Bgm, 1.0f);
    EXPECT_TRUE(ShowsOff("Btn_Se"));
    EXPECT_TRUE(ShowsOn("Btn_Bgm"));
    EXPECT_EQ(AudioManager::StoredSeVolume(), 0.0f) << "applied at once";
    EXPECT_EQ(AudioManager::StoredBgmVolume(), 1.0f);

    // Switches the music off and on again while the effects stay off, so the restart has to bring
    // back two different values and not one shared one.
    Tap("Btn_Bgm_0");
    Tap("Btn_Bgm_1");
    Restart();
    EXPECT_EQ(SaveData::Instance().Snd_Se, 0.0f);
    EXPECT_EQ(SaveData::Instance().Snd_Bgm, 1.0f);
    // The panel has not been opened since the restart, so the switches must already be set when
    // the zoo starts.
    EXPECT_TRUE(ShowsOff("Btn_Se"));
    EXPECT_TRUE(ShowsOn("Btn_Bgm"));
    EXPECT_EQ(AudioManager::StoredSeVolume(), 0.0f);
}

// A stored volume the panel never writes (between off and on) reads as off and is stored as off.
TEST_F(CregitManagerTest, ATapNearASwitchsEdgeStillTurnsItsChannel) {
    Launch();
    OpenSettings();
    // Moves 50 across and 34 down from the middle of the button, to test the reach of its touch
    // area rather than its centre.
    const engine::Vector2 corner = game->CentreOf("Btn_Bgm_0").value() + engine::Vector2{50, -34};
    game->Press(corner);
    game->Release(corner);
    EXPECT_EQ(SaveData::Instance().Snd_Bgm, 0.0f);
    EXPECT_EQ(AudioManager::StoredBgmVolume(), 0.0f);
    EXPECT_EQ(SaveData::Instance().Snd_Se, 1.0f);
}

TEST_F(CregitManagerTest, AStoredVolumeShowsItsSwitchAtTheZooStart) {
    struct Case {
        float stored;
        bool on;
        float after;
    };
    // The third case tells stored from after: 0.5 is neither switch position, so the panel shows
    // off and both the save and the audio end at 0.
    for (const Case& c : {Case{1.0f, true, 1.0f}, Case{0.0f, false, 0.0f}, Case{0.5f, false, 0.0f}}) {
        Launch([&](SaveData& save) { save.Snd_Bgm = c.stored; });
        EXPECT_EQ(c.on ? ShowsOn("Btn_Bgm") : ShowsOff("Btn_Bgm"), true) << c.stored;
        EXPECT_EQ(SaveData::Instance().Snd_Bgm, c.after) << c.stored;
        EXPECT_EQ(AudioManager::StoredBgmVolume(), c.after) << c.stored;
        // The game goes before the process state is reset, so no live object is left using that
        // state.
        game.reset();
        ResetProcess();
    }
}

TEST_F(CregitManagerTest, TheLanguageButtonReloadsTheZooInTheChosenLanguage) {
    Launch();
    OpenSettings();
    Tap("Btn_Language");
    ASSERT_TRUE(Shown("Canvas_Language"));
    Tap("Btn_Language2");
    Tap("Btn_Exit");
    FinishChange();
    EXPECT_EQ(SaveData::Instance().My_Language, 2);
    EXPECT_EQ(roottest::ActiveScene(), "Zoo");
    EXPECT_FALSE(Shown("Cregit")) << "a fresh zoo";
    OpenSettings();
    // The expected text is taken from the language table itself, entry 11 in language 2, so
    // rewording it does not break the test.
    EXPECT_EQ(TextOf("UI_11"), Language_Other::Language_UI(11, 2));
}

TEST_F(CregitManagerTest, TheLinksOpenThroughTheLinkOpenerAndTheSupportPageNeedsOurServer) {
    Launch();
    OpenSettings();
    EXPECT_FALSE(Shown("Btn_Toiawase")) << "no content server: no support page";
    Tap("Btn_Cr");
    Tap("Btn_Privacy");
    EXPECT_EQ(game->openedLinks(),
              (std::vector<std::string>{std::string(My_Date_Constants::Kihon::MyGames),
                                        std::string(My_Date_Constants::Kihon::MyPrivacy)}));
    // The button is hidden, so the handler is called directly: it must refuse on its own, and the
    // count stays at the two links opened above.
    Panel()->Btn_Toiawase();
    EXPECT_EQ(game->openedLinks().size(), 2u);

    game.reset();
    ResetProcess();
    // Set before the launch, so that the panel finds a content server and shows the support
    // button.
    DeveloperContentServer::SetBase("http://127.0.0.1:9/");
    Launch();
    OpenSettings();
    Tap("Btn_Toiawase");
    ASSERT_EQ(game->openedLinks().size(), 1u);
    EXPECT_EQ(game->openedLinks()[0], "http://127.0.0.1:9/ad_jisya//48/support.html");
}

TEST_F(CregitManagerTest, TheReviewButtonOpensTheReviewPanelAndCloseHidesThePanel) {
    Launch();
    OpenSettings();
    Tap("Btn_Review");
    EXPECT_TRUE(Shown("Review"));
    Tap("Btn_NG");
    EXPECT_FALSE(Shown("Review"));
    // This button belongs to the settings panel, which must have stayed open when the review panel
    // was dismissed.
    Tap("Btn_Cregit_Exit");
    EXPECT_FALSE(Shown("Cregit"));
}

TEST_F(CregitManagerTest, TheVersionLabelReadsTheSameInEveryLanguage) {
    for (int language : {0, 1, 2}) {
        Launch({}, language);
        OpenSettings();
        EXPECT_EQ(TextOf("Ver"), "Ver 1.0.5") << language;
        game.reset();
        ResetProcess();
    }
}

TEST_F(CregitManagerTest, TheShareButtonAsksToJoinTheChatGroupOnceAndChangesNothingOnScreen) {
    auto bridge = std::make_unique<RecordingCoreUtilsBridge>();
    RecordingCoreUtilsBridge& recorded = *bridge;
    // Ownership moves to LCCoreUtils here. The reference stays usable only until the bridge is
    // replaced at the end of the test, so the recorded calls are checked before that.
    LCCoreUtils::UseBridge(std::move(bridge));
    Launch();
    // Counting the images before and after catches any panel or picture the button might add,
    // whatever its name.
    const std::size_t objects = engine::GameObject::FindObjectsOfType<engine::Image>().size();
    Tap("Btn_Tweet");
    // Sixty frames give a delayed or repeated call time to show up in the count.
    game->Step(60);
    EXPECT_EQ(std::count(recorded.calls.begin(), recorded.calls.end(), "joinQQGroup()"), 1);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::Image>().size(), objects);
    LCCoreUtils::UseBridge(nullptr);
}

TEST_F(CregitManagerTest, OnTheDesktopTheChatGroupJoinIsOnlyLogged) {
    Launch();
    Tap("Btn_Tweet");
    // Without a recording bridge the request ends in a log line, which is the only trace to check.
    EXPECT_TRUE(game->LogContains("would join the partner's chat group"));
}

}  // namespace
