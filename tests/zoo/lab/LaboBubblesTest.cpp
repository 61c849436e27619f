#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "tests/zoo/lab/LaboFixture.h"

namespace labtest {
namespace {

constexpr int kKind130 = 133;  // thaws in 30 s

// Pixels of the first capsule's window that differ between two pictures of the screen.
int WindowPixelsApart(const engine::Texture& a, const engine::Texture& b) {
    int apart = 0;
    for (int y = 578 - 100; y < 578 + 100; ++y) {
        for (int x = 320 - 60; x < 320 + 60; ++x) {
            const engine::Color p = a.GetPixel(x, y);
            const engine::Color q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f) ++apart;
        }
    }
    return apart;
}

// The player starts a thaw, leaves and comes back: the capsule is still thawing, so it bubbles, and
// the bubbles rise where the player sees them, through the capsule's glass.
TEST_F(LaboTest, ACapsuleStillThawingWhenThePlayerComesBackBubblesBehindClearGlass) {
    Launch([](SaveData& save) { save.Mirelund_Box = {kKind130}; });
    Tap(kStorageButton);
    Tap(kFirstThawButton);
    ASSERT_EQ(SaveData::Instance().Capsule[0], kKind130);
    Restart("2026-01-01T09:00:05");
    ASSERT_NE(SaveData::Instance().Capsule_Time[0], 0) << "still thawing";

    game->StepSeconds(2.0f);
    engine::ParticleSystem* bubbles = capsules->_particle[0].get();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_TRUE(bubbles->isPlaying());
    EXPECT_GT(bubbles->particleCount(), 0);

    const std::unique_ptr<engine::Texture> bubbling = game->Capture();
    bubbles->Stop();
    bubbles->Clear();
    game->Step();
    const std::unique_ptr<engine::Texture> still = game->Capture();
    ASSERT_TRUE(bubbling && still);
    EXPECT_GT(WindowPixelsApart(*bubbling, *still), 20) << "the bubbles show through the window";
}

// A finished capsule stays still, and an empty one too.
TEST_F(LaboTest, FinishedAndEmptyCapsulesDoNotBubbleWhenTheLaboratoryOpens) {
    Launch([](SaveData& save) {
        save.Capsule = {kKind130, Capsule_Manager::kEmpty, 0};
        save.Capsule_Time = {0, 0, 0};
    });
    game->StepSeconds(1.0f);
    EXPECT_FALSE(capsules->_particle[0]->isPlaying());
    EXPECT_FALSE(capsules->_particle[1]->isPlaying());
}

}  // namespace
}  // namespace labtest
