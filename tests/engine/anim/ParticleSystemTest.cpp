/*
 * Plays one particle system and counts its particles while the engine steps in sixtieths of a
 * second. The fixture gives particles 0.5 s to live and emission 0.2 s to run, and each test sets
 * its other fields before Play. The frame counts are chosen around those two times.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        spray_ = engine::GameObject::Create("Spray")->AddComponent<engine::ParticleSystem>();
        spray_->startLifetime = 0.5f;
        spray_->duration = 0.2f;
    }
    void TearDown() override { engine::Engine::Reset(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Engine::Step(1.0f / 60.0f);
    }
    engine::ParticleSystem* spray_ = nullptr;
};

}  // namespace

TEST_F(ParticleSystemTest, BurstIsCappedByMaxParticlesAndPlaysOut) {
    spray_->maxParticles = 10;
    spray_->burstCount = 50;
    spray_->Play();
    EXPECT_TRUE(spray_->isPlaying());
    EXPECT_EQ(spray_->particleCount(), 10);
    // The burst of 50 was cut to 10. After 20 frames, 0.33 s, emission is past its 0.2 s but the
    // particles still live, which counts as playing. After 40 frames, 0.67 s, they are gone.
    Frames(20);
    EXPECT_TRUE(spray_->isPlaying());
    Frames(20);
    EXPECT_EQ(spray_->particleCount(), 0);
    EXPECT_FALSE(spray_->isPlaying());
}

TEST_F(ParticleSystemTest, LoopEmitsUntilStoppedThenParticlesLiveOut) {
    spray_->burstCount = 0;
    spray_->rateOverTime = 60.0f;
    spray_->loop = true;
    spray_->Play();
    // One second is well past the 0.2 s duration, so looping must keep emission going. At 60 per
    // second and 0.5 s of life about 30 particles are alive at once.
    Frames(60);
    EXPECT_TRUE(spray_->isEmitting());
    EXPECT_GT(spray_->particleCount(), 20);
    // Stop ends emission and the playing state at once but leaves the living particles. Their
    // number may then only fall, and 40 more frames outlast the 0.5 s life.
    spray_->Stop();
    EXPECT_FALSE(spray_->isPlaying());
    const int left = spray_->particleCount();
    Frames(1);
    EXPECT_GT(spray_->particleCount(), 0);
    EXPECT_LE(spray_->particleCount(), left);
    Frames(40);
    EXPECT_EQ(spray_->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EffectsDoNotShiftTheGamesRandomSequence) {
    engine::Random::InitState(7);
    const int expected = engine::Random::Range(0, 1000000);
    // The same seed again must give the same number even with an effect played in between. A
    // single draw by the particles from this generator would shift the result.
    engine::Random::InitState(7);
    spray_->Play();
    Frames(10);
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheObjectsUpDirection) {
    spray_->coneAngle = 0.0f;
    spray_->burstCount = 1;
    // With no cone spread, turning up (0, 1) by -90 degrees gives (1, 0), so x grows and y stays
    // at zero.
    spray_->gameObject()->transform().localRotationZ = -90.0f;  // up turns to the right
    spray_->Play();
    Frames(6);
    ASSERT_EQ(spray_->particleCount(), 1);
    EXPECT_GT(spray_->particles()[0].position.x, 0.1f);
    EXPECT_NEAR(spray_->particles()[0].position.y, 0.0f, 1e-4f);
}
