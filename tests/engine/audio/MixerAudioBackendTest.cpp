/*
 * Runs the real mixer backend on SDL's dummy driver, first through AudioSource and then through
 * the backend's own voice handles. The device is opened for each test, and afterwards the system
 * goes back to the silent backend.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// SDL's dummy driver stands in for a sound card: the mixer path runs for real, without a speaker.
class MixerAudioBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // This has to come before the device is opened, because SDL picks its driver then. The 1
        // replaces a value that is already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::Engine::Reset();
        ASSERT_TRUE(engine::AudioSystem::OpenDevice());
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::AudioSystem::UseSilent();
    }
};

TEST_F(MixerAudioBackendTest, ClipsDecodeAndSourcesDriveVoices) {
    auto clip = engine::AudioClip::Load("Audio/SE/Btn");
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->sound(), nullptr);
    auto* object = engine::GameObject::Create("Speaker");
    auto* first = object->AddComponent<engine::AudioSource>();
    auto* second = object->AddComponent<engine::AudioSource>();
    for (auto* source : {first, second}) {
        source->SetClip(clip);
        // Pitch zero holds the sound from the start, so volume and Stop act on a voice that cannot
        // have run out.
        source->SetPitch(0.0f);
        source->Play();
        source->SetVolume(0.5f);
    }
    first->Stop();
    // Lets the second voice go. The 20 frames, about 0.33 s, must be enough for it to finish.
    second->SetPitch(1.0f);
    for (int i = 0; i < 20; ++i)
        engine::Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(MixerAudioBackendTest, StaleVoiceDoesNotStopTheSoundThatReusedItsChannel) {
    auto clip = engine::AudioClip::Load("Audio/SE/Btn");
    ASSERT_TRUE(clip);
    auto& backend = engine::AudioSystem::backend();
    // Looping keeps the sound from ending by itself, so the counts below change through Stop
    // alone.
    const auto stale = backend.Start(clip->sound(), /*loop=*/true, 1.0f);
    backend.Stop(stale);
    const auto fresh = backend.Start(clip->sound(), /*loop=*/true, 1.0f);
    ASSERT_NE(fresh, engine::AudioBackend::kNoVoice);
    // The old handle may point at a channel that the new sound now uses, so it must have no
    // effect.
    backend.Stop(stale);
    backend.Pause(stale);
    // With -1 the mixer counts over all channels: one still playing and none paused means the new
    // sound was left alone.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 0);
    backend.Stop(fresh);
    EXPECT_EQ(Mix_Playing(-1), 0);
}
