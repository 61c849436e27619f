/*
 * Checks where SingletonComponent gets its instance: from a component already in the scene, or
 * else from a new object kept across scene loads. Loading the two registered scenes makes a placed
 * Probe appear or vanish.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/SingletonComponent.h"
#include "tests/engine/core/EngineTestBase.h"

using namespace com::quenby::loomcraft;

namespace {

class Probe : public SingletonComponent<Probe> {
  public:
    // Counting the calls tells a component found in the scene, which gets none, from one the
    // singleton made, which gets exactly one.
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

class SingletonComponentTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene(
            "WithProbe", [](engine::Scene&) { engine::GameObject::Create("Placed")->AddComponent<Probe>(); });
        engine::SceneManager::RegisterScene("Empty",
                                            [](engine::Scene&) { engine::GameObject::Create("Floor"); });
    }
    // The frame after the request lets the scene change take effect before a test looks at the
    // objects.
    static void Load(std::string_view scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(1);
    }
};

TEST_F(SingletonComponentTest, FirstAccessTakesTheComponentAlreadyInTheScene) {
    Load("WithProbe");
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->gameObject()->name(), "Placed");
    EXPECT_EQ(probe->inits, 0);
    EXPECT_EQ(engine::GameObject::Find("[Singleton]Probe"), nullptr);
}

TEST_F(SingletonComponentTest, AfterTheSceneCopyIsGoneAKeptSingletonObjectIsMadeOnce) {
    Load("WithProbe");
    // This first access makes the scene's component the current instance, so the later one must
    // notice that it is gone.
    Probe::Instance();
    Load("Empty");

    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "[Singleton]Probe");
    EXPECT_TRUE(made->gameObject()->keptAcrossLoads());
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_EQ(made->inits, 1);

    // This scene brings a Probe of its own, which must not replace the kept one.
    Load("WithProbe");
    EXPECT_EQ(Probe::Instance(), made) << "the kept instance outlives scene loads";
}

}  // namespace
