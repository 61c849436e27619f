/*
 * Checks that a framework pause freezes the time scale, silences the listed audio sources through
 * SoundPauseComponents, and undoes both on resume. SetUp builds one object with two sources and
 * the pausing component; the tests switch the pause and read the scale, the pitches and the logged
 * announcements.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/GameEventMgr.h"
#include "framework/LoomcraftSystem.h"
#include "framework/SoundPauseComponents.h"
#include "framework/TGlobalEvents.h"
#include "tests/framework/FrameworkTestBase.h"

using namespace com::quenby::loomcraft;

namespace {

class LoomcraftSystemTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        GameEventMgr::Instance().CleanUpAll();
        auto* holder = engine::GameObject::Create("Sounds");
        music = holder->AddComponent<engine::AudioSource>();
        effect = holder->AddComponent<engine::AudioSource>();
        pauser = holder->AddComponent<SoundPauseComponents>();
        // The null entry between the two sources checks that pausing skips a gap and still reaches
        // the source after it.
        pauser->CAudiosources = {music, nullptr, effect};
        Frames(1);
    }
    void TearDown() override {
        // The pause outlives a test that ends paused, so it is lifted here, or the next test would
        // start frozen.
        if (LoomcraftSystem::IsGamePause()) LoomcraftSystem::SetGamePauseActive(false);
        FrameworkTest::TearDown();
        GameEventMgr::Instance().CleanUpAll();
    }
    int Warnings(std::string_view text) const { return static_cast<int>(std::ranges::count(logged(), text)); }

    engine::AudioSource* music = nullptr;
    engine::AudioSource* effect = nullptr;
    SoundPauseComponents* pauser = nullptr;
};

TEST_F(LoomcraftSystemTest, PauseThenResumeRestoresTheScaleAndThePitch) {
    // A scale other than 1 tells restoring the earlier value apart from resetting to the default.
    engine::Time::SetTimeScale(0.5f);
    LoomcraftSystem::SetGamePauseActive(true);
    EXPECT_TRUE(LoomcraftSystem::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(music->pitch(), 0.0f);
    EXPECT_EQ(effect->pitch(), 0.0f);
    EXPECT_EQ(Warnings("SoundPauseEvents::SEND_GAME_PAUSE"), 1);

    LoomcraftSystem::SetGamePauseActive(false);
    EXPECT_FALSE(LoomcraftSystem::IsGamePause());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(music->pitch(), 1.0f);
    EXPECT_EQ(Warnings("SoundPauseEvents::SEND_GAME_LIVE"), 1);
}

TEST_F(LoomcraftSystemTest, SecondPauseKeepsTheScaleOfBeforeTheFirst) {
    LoomcraftSystem::SetGamePauseActive(true);
    // The scale is already 0 at this second call. Saving it again would make the resume below
    // restore 0.
    LoomcraftSystem::SetGamePauseActive(true);
    EXPECT_EQ(Warnings("SoundPauseEvents::SEND_GAME_PAUSE"), 2) << "each pause is announced";
    LoomcraftSystem::SetGamePauseActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game must not stay frozen";
}

TEST_F(LoomcraftSystemTest, DestroyedSoundPauseNoLongerListens) {
    engine::GameObject::Destroy(pauser->gameObject());
    Frames(1);
    LoomcraftSystem::SetGamePauseActive(true);
    // The announcement comes from the component, so none may appear once it is destroyed.
    EXPECT_EQ(Warnings("SoundPauseEvents::SEND_GAME_PAUSE"), 0);
}

}  // namespace
