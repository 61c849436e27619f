/*
 * Steps an audio source through frames on the silent backend and checks its play state and play
 * head. Each test starts on a reset engine with one object, Speaker, whose source already holds a
 * loaded clip. Tests move time with Frames and work out frame counts from the clip's length,
 * leaving a few spare frames around its end because those counts are rounded down.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/common/LogCapture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Headless: the silent backend keeps the play state on its own.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        log_.Clear();
        source_ = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        clip_ = engine::AudioClip::Load("Audio/SE/Riza_Ng");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // clip.
        ASSERT_TRUE(clip_);
        source_->SetClip(clip_);
    }
    void TearDown() override { engine::Engine::Reset(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(kFrame);
    }
    // Rounds down: 1.01 seconds is 60.6 frames and gives 60.
    int FramesOf(float seconds) const { return static_cast<int>(seconds / kFrame); }

    engine::AudioSource* source_ = nullptr;
    std::shared_ptr<engine::AudioClip> clip_;
    testcommon::LogCapture log_{engine::LogLevel::Debug};
};

}  // namespace

TEST_F(AudioSourceTest, SilentBackendIsTheHeadlessDefault) {
    EXPECT_FALSE(engine::AudioSystem::deviceOpen());
}

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthThenEnds) {
    source_->Play();
    // For a clip of 60.6 frames this stops at 58, still inside it; the four frames further down
    // reach 62, past its end.
    Frames(FramesOf(clip_->length()) - 2);
    EXPECT_TRUE(source_->isPlaying());
    Frames(4);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    source_->SetLoop(true);
    source_->Play();
    // Two and a half lengths take the head past the end twice, so a time that did not wrap would
    // exceed the length.
    Frames(FramesOf(clip_->length() * 2.5f));
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_LT(source_->time(), clip_->length());
}

TEST_F(AudioSourceTest, PauseHoldsThePlayHeadAndUnPauseGoesOn) {
    source_->Play();
    Frames(10);
    source_->Pause();
    const float held = source_->time();
    // Longer than the whole clip: a head that still moved would have reached the end.
    Frames(FramesOf(clip_->length()) + 10);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), held);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
    // Ten frames were played before the pause, so one more clip length runs well past the end.
    Frames(FramesOf(clip_->length()));
    EXPECT_FALSE(source_->isPlaying());
}

// The game's pause sets time scale 0 and pitch 0 on chosen sources: others play on in real time.
TEST_F(AudioSourceTest, TimeScaleZeroDoesNotStopSoundButPitchZeroHoldsIt) {
    // A second source on the same object, to show that each keeps its own pitch and play head.
    auto* held = source_->gameObject()->AddComponent<engine::AudioSource>();
    held->SetClip(clip_);
    held->Play();
    source_->Play();
    // Set before the first frame, so the held head must still be at exactly 0 later.
    held->SetPitch(0.0f);
    engine::Time::SetTimeScale(0.0f);
    Frames(FramesOf(clip_->length()) + 5);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(held->isPlaying());
    EXPECT_FLOAT_EQ(held->time(), 0.0f);
    held->SetPitch(2.0f);
    // At pitch 2 the clip needs half its length in real time, and the time scale is still 0 here.
    Frames(FramesOf(clip_->length() / 2.0f) + 3);
    EXPECT_FALSE(held->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    source_->Play();
    Frames(30);
    source_->Play();
    // No frame runs after the second Play, so the head must be back at 0 at once.
    EXPECT_FLOAT_EQ(source_->time(), 0.0f);
    EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsIt) {
    source_->SetLoop(true);
    source_->Play();
    // No frame is stepped in this test: the stop has to happen inside SetActive.
    source_->gameObject()->SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    source_->gameObject()->SetActive(true);
    EXPECT_FALSE(source_->isPlaying());  // play on awake is off by default
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    auto* object = engine::GameObject::Create("Radio");
    // The object sleeps while the source is set up. On an active object the source would be
    // enabled as it is added, before it has its clip and flag.
    object->SetActive(false);
    auto* radio = object->AddComponent<engine::AudioSource>();
    radio->SetClip(clip_);
    radio->SetPlayOnAwake(true);
    object->SetActive(true);
    EXPECT_TRUE(radio->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutClipIsLoggedAndDoesNothing) {
    auto* empty = source_->gameObject()->AddComponent<engine::AudioSource>();
    // Leaves only the message from Play to count; it must name the object.
    log_.Clear();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("Speaker"), std::string::npos);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlayingOne) {
    source_->Play();
    source_->SetClip(engine::AudioClip::Load("Audio/SE/Btn"));
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeIsClampedAndResetWithTheEngine) {
    engine::AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    engine::AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    // The volume is static, not part of a source, so the engine's reset has to restore it.
    engine::Engine::Reset();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}
