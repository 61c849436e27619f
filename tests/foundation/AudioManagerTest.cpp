/*
 * Checks how AudioManager plays music and effects and hands one track over to the next. A running
 * track that is replaced fades out first, and the new one waits until the volume is used up; the
 * second argument of PlayBGM is the rate of that fade in volume units per second. SetUp starts the
 * game without a root manager and takes the shared instance; the tests then move the clock with
 * Step or StepSeconds and look at the playing track, the sources and the manager's own fields.
 */
#include "foundation/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/foundation/RootSceneFixture.h"

namespace {

using roottest::PlayingTrack;

class AudioManagerTest : public roottest::RootTest {
  protected:
    void SetUp() override {
        RootTest::SetUp();
        Start(roottest::Scenes({}, /*withRootManager=*/false), Folder());
        audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }

    // Starts `first` and asks for `second`, so that `first` fades out towards it.
    void FadeFrom(std::string_view first, std::string_view second) {
        // This track has to be playing before the second is asked for, otherwise there would be
        // nothing to fade.
        audio->PlayBGM(first, 1.0f);
        game->Step();
        audio->PlayBGM(second, 1.0f);
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(audio->_isFadeOut);
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, MakesOneLoopingMusicSourceAndTenEffectSources) {
    EXPECT_TRUE(audio->_bgmSource->loop());
    EXPECT_EQ(audio->_seSourceList.size(), 10u);
    EXPECT_TRUE(audio->_bgmDic.contains("Bgm_Zoo"));
    EXPECT_TRUE(audio->_seDic.contains("Btn"));
}

TEST_F(AudioManagerTest, PlayingTrackAskedForAgainGoesOnWithoutFade) {
    audio->PlayBGM("Bgm_Zoo", 1.0f);
    game->Step(30);
    const float position = audio->_bgmSource->time();
    audio->PlayBGM("Bgm_Zoo", 1.0f);
    game->Step(30);

    EXPECT_FALSE(audio->_isFadeOut);
    // The position was read after 30 frames and 30 more followed, so a track started afresh would
    // be back at about the same position, not beyond it.
    EXPECT_GT(audio->_bgmSource->time(), position);
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 1.0f);
}

TEST_F(AudioManagerTest, ThirdTrackDuringAFadeReplacesTheSecond) {
    FadeFrom("Bgm_Zoo", "Bgm_Labo");
    game->Step(20);
    audio->PlayBGM("Bgm_Tansaku_0", 1.0f);
    for (int frame = 0; frame < 90; ++frame) {
        game->Step();
        // Checked on each frame, so that even a short appearance of the replaced track is caught.
        ASSERT_NE(PlayingTrack(), "Bgm_Labo") << "frame " << frame;
    }
    EXPECT_EQ(PlayingTrack(), "Bgm_Tansaku_0");
}

TEST_F(AudioManagerTest, FadeEndsAtTheStoredVolumeNotWhereItStarted) {
    audio->ChangeVolume(0.5f, 1.0f);
    audio->PlayBGM("Bgm_Zoo", 1.0f);
    audio->_bgmSource->SetVolume(0.8f);  // changed without storing it
    audio->PlayBGM("Bgm_Labo", 1.0f);
    // At rate 1 the volume falls from 0.8 to 0.1 in 0.7 s and runs out within the next 0.15 s. Had
    // the fade started from the stored 0.5, the new track would already be playing here.
    game->StepSeconds(0.7f);
    EXPECT_EQ(PlayingTrack(), "Bgm_Zoo") << "0.8 volume units take 0.8 s at rate 1";
    game->StepSeconds(0.15f);

    EXPECT_EQ(PlayingTrack(), "Bgm_Labo");
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.5f);
}

TEST_F(AudioManagerTest, FadeStandsStillWhileTheGameIsPaused) {
    FadeFrom("Bgm_Zoo", "Bgm_Labo");
    game->Step(10);
    engine::Time::SetTimeScale(0.0f);
    const float held = audio->_bgmSource->volume();
    game->StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), held);
    EXPECT_EQ(PlayingTrack(), "Bgm_Zoo");

    engine::Time::SetTimeScale(1.0f);
    game->StepSeconds(1.0f);
    EXPECT_EQ(PlayingTrack(), "Bgm_Labo");
}

TEST_F(AudioManagerTest, StopDuringAFadeIsNotUndoneByThePendingTrack) {
    FadeFrom("Bgm_Zoo", "Bgm_Labo");
    game->Step(10);
    audio->StopBGM();
    game->StepSeconds(2.0f);

    EXPECT_EQ(PlayingTrack(), "");
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 1.0f);
    audio->PlayBGM("Bgm_Story", 1.0f);
    // No frame passes before this check: with nothing playing, a track starts at once.
    EXPECT_EQ(PlayingTrack(), "Bgm_Story");
}

TEST_F(AudioManagerTest, FadeOutWithoutANextTrackEndsInSilenceAtItsOwnRate) {
    FadeFrom("Bgm_Zoo", "Bgm_Labo");
    audio->FadeOutBGM(0.5f);  // the waiting track is dropped, the rate halved
    // 1.5 s at rate 0.5 leaves 0.25 of the volume; with the 0.6 s below it is 2.1 s in all, just
    // past the end.
    game->StepSeconds(1.5f);
    EXPECT_EQ(PlayingTrack(), "Bgm_Zoo") << "a full volume takes 2 s at half rate";
    game->StepSeconds(0.6f);

    EXPECT_EQ(PlayingTrack(), "");
    EXPECT_FALSE(audio->_isFadeOut);
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 1.0f);
}

TEST_F(AudioManagerTest, EleventhEffectIsDroppedWhileTenPlay) {
    for (int i = 0; i < AudioManager::SE_SOURCE_NUM; ++i)
        audio->PlaySE("Bgm_Ending", 0.0f);
    audio->PlaySE("Door", 0.0f);

    for (engine::AudioSource* source : audio->_seSourceList) {
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip()->name(), "Bgm_Ending");
    }
    // The name is kept although no source was free, so _nextSEName does not tell whether the
    // effect sounded.
    EXPECT_EQ(audio->_nextSEName, "Door");
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedAndChangeNothing) {
    audio->PlayBGM("Bgm_Zoo", 1.0f);
    audio->PlayBGM("Bgm_Nowhere", 1.0f);
    audio->PlaySE("Se_Nowhere", 0.0f);

    EXPECT_TRUE(game->LogContains("Bgm_Nowhereという名前のBGMがありません"));
    EXPECT_TRUE(game->LogContains("Se_Nowhereという名前のSEがありません"));
    EXPECT_FALSE(audio->_isFadeOut);
    EXPECT_EQ(PlayingTrack(), "Bgm_Zoo");
}

TEST_F(AudioManagerTest, StoredVolumesAreWhereTheNextStartBegins) {
    audio->ChangeVolume(0.3f, 0.6f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("bgm_volume_key"), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("se_volume_key"), 0.6f);

    game.reset();
    ResetProcess();
    Start(roottest::Scenes({}, /*withRootManager=*/false), Folder());
    audio = AudioManager::Instance();
    EXPECT_FLOAT_EQ(audio->_bgmSource->volume(), 0.3f);
    for (engine::AudioSource* source : audio->_seSourceList)
        EXPECT_FLOAT_EQ(source->volume(), 0.6f);
}

TEST_F(AudioManagerTest, LaterCopyRemovesItself) {
    engine::SceneManager::RegisterScene("Later", [](engine::Scene&) {
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    });
    engine::SceneManager::LoadScene("Later");
    game->Step(2);

    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AudioManager>().size(), 1u);
    // The same pointer as before shows that the first manager outlived the scene change and the
    // new copy gave way.
    EXPECT_EQ(AudioManager::Instance(), audio);
}

}  // namespace
