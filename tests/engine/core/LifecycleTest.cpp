#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

std::vector<std::string> calls;

class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { calls.push_back(label_ + ".Awake"); }
    void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
    void Start() override { calls.push_back(label_ + ".Start"); }
    void Update() override { calls.push_back(label_ + ".Update"); }
    void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }

  private:
    std::string label_;
};

class Lifecycle : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(Lifecycle, SceneAwakesEveryObjectBeforeAnyStartAndInCreationOrder) {
    std::vector<std::string> atLoaded;
    engine::SceneManager::RegisterScene("Zoo", [](engine::Scene&) {
        engine::GameObject::Create("a")->AddComponent<Recorder>("a");
        engine::GameObject::Create("b")->AddComponent<Recorder>("b");
    });
    engine::SceneManager::AddSceneLoadedListener([&](engine::Scene& s) {
        atLoaded = calls;
        calls.push_back("loaded " + s.name());
    });
    engine::SceneManager::LoadScene("Zoo");
    EXPECT_TRUE(calls.empty()) << "a load never runs inside the caller";
    Frames(1);
    const std::vector<std::string> expected = {"a.Awake",    "a.OnEnable", "b.Awake",
                                               "b.OnEnable", "loaded Zoo", "a.Start",
                                               "b.Start",    "a.Update",   "b.Update"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(atLoaded.size(), 4u);
}

TEST_F(Lifecycle, DestroyIsDeferredButRefIsGoneAtOnce) {
    auto* object = engine::GameObject::Create("ice");
    auto* recorder = object->AddComponent<Recorder>("r");
    engine::Ref<Recorder> ref(recorder);
    Frames(1);
    calls.clear();
    engine::GameObject::Destroy(object);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(engine::GameObject::Find("ice"), nullptr);
}

}  // namespace
