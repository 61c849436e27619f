/*
 * Checks what a scene load replaces and when. LoadScene only leaves a request, and the next frame
 * takes the old scene down and runs the builder registered for the new one. The fixture registers
 * Boot, with a kept root and a Switcher, and Zoo, with two tagged objects, one holding a Coin.
 * Tests request a load, step a frame and then look objects up by name, tag or type. Where an
 * object may be gone they hold a Ref, since a plain pointer cannot tell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

class Root : public engine::Component {};
class Coin : public engine::Component {};

// Asks for a scene from inside Update, as a button handler would.
class Switcher : public engine::Component {
  public:
    std::string target;
    bool loadedInsideCall = false;
    void Update() override {
        if (target.empty()) return;
        engine::SceneManager::LoadScene(target);
        // Read straight after the request, so it would turn true if LoadScene switched scenes on
        // the spot.
        loadedInsideCall = engine::SceneManager::GetActiveScene().name() == target;
        // An empty target means nothing to ask for, so clearing it keeps a later Update from
        // requesting the same scene again.
        target.clear();
    }
};

// Leaves something behind when it goes, as a block that drops a coin when it breaks.
class Dropper : public engine::Component {
  public:
    void OnDestroy() override { engine::GameObject::Create("dropped")->AddComponent<Coin>(); }
};

class Scenes : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene("Boot", [](engine::Scene&) {
            auto* root = engine::GameObject::Create("DateManager");
            // The first test finds the root by this tag, so the two strings must stay the same,
            // letter for letter.
            root->SetTag("RootMangaer");
            root->AddComponent<Root>();
            engine::GameObject::DontDestroyOnLoad(root);
            engine::GameObject::Create("Switcher")->AddComponent<Switcher>();
        });
        engine::SceneManager::RegisterScene("Zoo", [](engine::Scene&) {
            auto* coin = engine::GameObject::Create("coin");
            coin->SetTag("Item");
            coin->AddComponent<Coin>();
            // A child of coin with a tag but no component. The tag "Item" therefore matches two
            // objects while there is one Coin, and deactivating coin takes both out of the
            // searches.
            engine::GameObject::Create("coin2", coin)->SetTag("Item");
        });
    }
};

TEST_F(Scenes, LoadWaitsForTheNextFrameAndKeepsOnlyKeptObjects) {
    engine::SceneManager::LoadScene("Boot");
    Frames(1);
    auto* switcher = engine::GameObject::Find("Switcher")->GetComponent<Switcher>();
    engine::Ref<engine::GameObject> switcherObject(switcher->gameObject());
    switcher->target = "Zoo";
    // Update makes the request during this frame, and the load follows in the next one, so Boot is
    // still the active scene here.
    Frames(1);
    // The plain pointer may still be read because Boot is still up. After the next frame its
    // object is gone, and just the Ref may be asked.
    EXPECT_FALSE(switcher->loadedInsideCall);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Boot");
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Zoo");
    EXPECT_FALSE(switcherObject);
    auto* root = engine::GameObject::FindWithTag("RootMangaer");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->keptAcrossLoads());
    // The one root is coin: coin2 is its child, and the kept root is not counted among the roots
    // of the active scene.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u);
}

TEST_F(Scenes, FindsSearchTheSceneAndTheKeptObjectsAlike) {
    engine::SceneManager::LoadScene("Boot");
    Frames(1);
    engine::SceneManager::LoadScene("Zoo");
    Frames(1);
    EXPECT_NE(engine::GameObject::FindObjectOfType<Root>(), nullptr);
    EXPECT_NE(engine::GameObject::FindObjectOfType<Coin>(), nullptr);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Item").size(), 2u);
    // The base type matches every component found: Root on the kept object and Coin in the zoo,
    // which makes 2.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::Component>().size(), 2u);
    engine::GameObject::Find("coin")->SetActive(false);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Item").size(), 0u)
        << "inactive objects are not found";
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Coin>(), nullptr);
}

TEST_F(Scenes, ReloadingTheActiveSceneRebuildsIt) {
    engine::SceneManager::LoadScene("Zoo");
    Frames(1);
    // The rebuilt object has the same name, so Find alone could not tell it from the old one. The
    // Ref shows that the first one went.
    engine::Ref<engine::GameObject> first(engine::GameObject::Find("coin"));
    engine::SceneManager::LoadScene("Zoo");
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(engine::GameObject::Find("coin"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndNothingChanges) {
    engine::SceneManager::LoadScene("Zoo");
    Frames(1);
    engine::SceneManager::LoadScene("Nowhere");
    // A load waits for a frame, so the failure too can be judged only after stepping one.
    Frames(1);
    EXPECT_TRUE(LoggedContaining("Nowhere"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Zoo");
    EXPECT_NE(engine::GameObject::Find("coin"), nullptr);
}

TEST_F(Scenes, KeepingAChildKeepsItsWholeRoot) {
    auto* parent = engine::GameObject::Create("holder");
    auto* child = engine::GameObject::Create("child", parent);
    // The call names just the child. Its parent has to be kept as well, because destroying a
    // parent takes its children with it.
    engine::GameObject::DontDestroyOnLoad(child);
    engine::SceneManager::LoadScene("Zoo");
    Frames(1);
    EXPECT_NE(engine::GameObject::Find("child"), nullptr);
    EXPECT_NE(engine::GameObject::Find("holder"), nullptr);
}

TEST_F(Scenes, WhatTheLeavingSceneMakesAsItGoesGoesWithIt) {
    engine::SceneManager::RegisterScene(
        "Field", [](engine::Scene&) { engine::GameObject::Create("block")->AddComponent<Dropper>(); });
    engine::SceneManager::LoadScene("Field");
    Frames(1);
    // This load destroys block, whose OnDestroy then creates "dropped" with a Coin in the middle
    // of the teardown. A coin that slipped into the new scene would make the count below 2 instead
    // of 1.
    engine::SceneManager::LoadScene("Zoo");
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("block"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("dropped"), nullptr) << "made while the old scene went down";
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Coin>().size(), 1u) << "only the zoo's own coin";
}

// The first frame of a scene: a press handled in it already finds the screen started.
TEST_F(Scenes, InputOfTheFrameASceneArrivesInFindsItStarted) {
    struct Screen : engine::Component {
        bool started = false;
        void Start() override { started = true; }
    };
    engine::SceneManager::RegisterScene(
        "Menu", [](engine::Scene&) { engine::GameObject::Create("menu")->AddComponent<Screen>(); });
    bool startedAtInput = false;
    bool sawScreen = false;
    // Declared after the two flags it writes by reference, so the subscription is destroyed before
    // them.
    const engine::Subscription hook = engine::Engine::Subscribe(engine::FramePhase::AfterInput, [&] {
        engine::GameObject* menu = engine::GameObject::Find("menu");
        if (!menu) return;
        // Tells a hook that never found the menu from one that found it not yet started, as
        // startedAtInput would be false in both cases.
        sawScreen = true;
        startedAtInput = menu->GetComponent<Screen>()->started;
    });
    engine::SceneManager::LoadScene("Menu");
    Frames(1);
    EXPECT_TRUE(sawScreen);
    EXPECT_TRUE(startedAtInput);
}

}  // namespace
