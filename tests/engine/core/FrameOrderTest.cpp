/*
 * Pins down the order in which callbacks and hooks run, above all when objects are created,
 * enabled, disabled or destroyed in the middle of a frame. Actors append their label and callback
 * name to one shared list, and the tests compare whole sequences, so an extra or missing call
 * fails as well. The remaining tests cover the active state under changing parents, searches by
 * type, additions to a dying object and the lifetime of hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

// Shared by every test here and not emptied by the fixture, so a test has to clear it before
// comparing.
std::vector<std::string> calls;

// Records its hooks; its first Update (or Start) may run a scripted action on the world.
class Actor : public engine::Component {
  public:
    explicit Actor(std::string label) : label_(std::move(label)) {}
    std::function<void()> onFirstUpdate;
    std::function<void()> onStart;
    void Awake() override { calls.push_back(label_ + ".Awake"); }
    void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
    void Start() override {
        calls.push_back(label_ + ".Start");
        // The action is taken out of the member before it is called, so it runs once even though
        // the callback may come again.
        if (onStart) std::exchange(onStart, nullptr)();
    }
    void Update() override {
        calls.push_back(label_ + ".Update");
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
    void LateUpdate() override { calls.push_back(label_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }

  private:
    std::string label_;
};

// Only starts: it is on no update list, and must not shift the order of those that are.
class Quiet : public engine::Component {
  public:
    void Start() override { calls.push_back("quiet.Start"); }
};

Actor* Make(const std::string& label, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(label, parent)->AddComponent<Actor>(label);
}

using FrameOrder = EngineTest;

TEST_F(FrameOrder, StartAndUpdateFollowCreationOrderThroughChangesMadeDuringAFrame) {
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* c = Make("c");
    // Disabled after waking but before the first frame, so its Start is still owed when it is
    // enabled later.
    c->SetEnabled(false);
    Actor* d = Make("d");
    engine::GameObject* sleeper = engine::GameObject::Create("f");
    sleeper->SetActive(false);
    // Added to a sleeping object, so even Awake waits until the object is activated.
    sleeper->AddComponent<Actor>("f");
    Actor* g = Make("g");
    engine::GameObject::Create("q")->AddComponent<Quiet>();
    Actor* h = Make("h");
    // Gets the first Start of a, b, d, g, q and h out of the way; only the changes below are left
    // to record.
    Frames(1);
    calls.clear();

    // In one Update: a new object, an enabled component, a disabled one, a destroyed one and a woken
    // object; a later object's Update re-enables an earlier one, which waits for the next frame.
    a->onFirstUpdate = [&] {
        // e2 is made during the start pass itself and is still woken and started in that pass,
        // before any LateUpdate.
        Make("e")->onStart = [] { Make("e2"); };
        c->SetEnabled(true);
        b->SetEnabled(false);
        // d gets no further update, but its OnDisable and OnDestroy come only at the end of the
        // frame.
        engine::GameObject::Destroy(d->gameObject());
        sleeper->SetActive(true);
    };
    g->onFirstUpdate = [&] {
        // b's turn has passed by now: it misses Update in this frame but still gets LateUpdate.
        b->SetEnabled(true);
        // h comes after g, so it loses both its Update and its LateUpdate.
        h->gameObject()->SetActive(false);
    };
    Frames(1);
    // Components enabled during the update pass have no Update yet; they start after it and join
    // in at LateUpdate. Order follows creation, not waking: f comes before g although it woke
    // later.
    const std::vector<std::string> frame = {
        "a.Update",     "e.Awake",      "e.OnEnable",    "c.OnEnable",   "b.OnDisable",
        "f.Awake",      "f.OnEnable",   "g.Update",      "b.OnEnable",   "h.OnDisable",
        "c.Start",      "f.Start",      "e.Start",       "e2.Awake",     "e2.OnEnable",
        "e2.Start",     "a.LateUpdate", "b.LateUpdate",  "c.LateUpdate", "f.LateUpdate",
        "g.LateUpdate", "e.LateUpdate", "e2.LateUpdate", "d.OnDisable",  "d.OnDestroy"};
    EXPECT_EQ(calls, frame);

    calls.clear();
    // Called between frames, so OnEnable is recorded ahead of a.Update. There is no second Start,
    // and h returns to its old place between g and e.
    h->gameObject()->SetActive(true);
    Frames(1);
    const std::vector<std::string> next = {
        "h.OnEnable",   "a.Update",     "b.Update",     "c.Update",     "f.Update",     "g.Update",
        "h.Update",     "e.Update",     "e2.Update",    "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
        "f.LateUpdate", "g.LateUpdate", "h.LateUpdate", "e.LateUpdate", "e2.LateUpdate"};
    EXPECT_EQ(calls, next);
}

TEST_F(FrameOrder, AComponentThatDisablesItselfInUpdateLetsTheNextOneRun) {
    Actor* a = Make("a");
    Make("b");
    Frames(1);
    calls.clear();
    // Destroys the component, not its object, while its own Update is running. The pass must still
    // reach b, and a gets no LateUpdate before it is taken down at the end.
    a->onFirstUpdate = [&] { engine::GameObject::Destroy(a); };
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "b.LateUpdate", "a.OnDisable",
                                               "a.OnDestroy"}));
}

TEST_F(FrameOrder, ActiveInHierarchyFollowsEveryParentChange) {
    auto* root = engine::GameObject::Create("root");
    auto* mid = engine::GameObject::Create("mid", root);
    auto* leaf = engine::GameObject::Create("leaf", mid);
    auto* elsewhere = engine::GameObject::Create("elsewhere");
    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Only the new chain of parents counts: leaf wakes although root is still inactive.
    leaf->SetParent(elsewhere);
    EXPECT_TRUE(leaf->activeInHierarchy());
    elsewhere->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Created below an inactive root, so it is inactive from the start, although nobody switched
    // it off itself.
    auto* late = engine::GameObject::Create("late", mid);
    EXPECT_FALSE(late->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(late->activeInHierarchy());
    EXPECT_TRUE(mid->activeInHierarchy());
}

TEST_F(FrameOrder, FindObjectsOfTypeListsObjectsInCreationOrderWhateverTheComponentOrder) {
    auto* first = engine::GameObject::Create("first");
    auto* second = engine::GameObject::Create("second");
    Actor* inSecond = second->AddComponent<Actor>("s");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Actor>(), inSecond);
    Actor* inFirst = first->AddComponent<Actor>("f");
    // inSecond was added earlier but is listed later, because its object is the younger one.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Actor>(), (std::vector<Actor*>{inFirst, inSecond}));
    first->SetActive(false);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Actor>(), (std::vector<Actor*>{inSecond}));
    engine::GameObject::Destroy(inSecond);
    // The destroyed component is no longer found even before a frame completes its removal, and
    // the other one's object is inactive.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Actor>(), nullptr);
    Frames(1);
    first->SetActive(true);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Actor>(), (std::vector<Actor*>{inFirst}));
}

// Never asked for by any other test: its list is made while another type's is being walked.
class AskedLate : public engine::Component {};

TEST_F(FrameOrder, AVisitMayAskForATypeNobodyAskedForBefore) {
    for (int i = 0; i < 3; ++i)
        Make("a" + std::to_string(i))->gameObject()->AddComponent<AskedLate>();
    int visited = 0;
    int found = 0;
    // The first inner search sets up a list for another type in the middle of this walk, which
    // must neither skip nor repeat an actor.
    engine::GameObject::ForEachObjectOfType<Actor>([&](Actor&) {
        ++visited;
        if (engine::GameObject::FindObjectOfType<AskedLate>()) ++found;
    });
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(found, 3);
}

// Adds to its own object while the object goes, as a screen that leaves a marker behind might.
class AddsWhileDying : public engine::Component {
  public:
    // Chooses which of the two callbacks tries to add the component.
    bool inDestroy = true;
    void OnDisable() override {
        if (!inDestroy) gameObject()->AddComponent<Actor>("late");
    }
    void OnDestroy() override {
        if (inDestroy) gameObject()->AddComponent<Actor>("late");
    }
};

class DyingObject : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DyingObject, TakesNoNewComponentAndSaysSo) {
    auto* object = engine::GameObject::Create("leaving");
    object->AddComponent<AddsWhileDying>()->inDestroy = GetParam();
    Frames(1);
    calls.clear();
    engine::GameObject::Destroy(object);
    // One frame takes the object down; the second gives a component that slipped in the chance to
    // wake and show up in the calls.
    Frames(2);
    EXPECT_TRUE(calls.empty()) << "the late component never wakes";
    EXPECT_TRUE(LoggedContaining("takes no new components"));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<Actor>(), nullptr);
}
// Bool gives false and true: false adds from OnDisable, true from OnDestroy.
INSTANTIATE_TEST_SUITE_P(FromOnDestroyAndFromOnDisable, DyingObject, ::testing::Bool());

TEST_F(FrameOrder, AHookRemovedOrWhoseOwnerWentDoesNotRunAgain) {
    std::vector<std::string> ran;
    auto* owner = engine::GameObject::Create("owner");
    // Declared ahead of first, whose hook captures it by reference and cancels it.
    engine::Subscription second;
    const engine::Subscription first = engine::Engine::Subscribe(engine::FramePhase::AfterUpdate, [&] {
        ran.push_back("first");
        second.Cancel();
    });
    second = engine::Engine::Subscribe(engine::FramePhase::AfterUpdate, [&] { ran.push_back("second"); });
    engine::Engine::AddHook(engine::FramePhase::AfterUpdate, *owner, [&] { ran.push_back("owned"); });
    {
        auto scoped =
            engine::Engine::Subscribe(engine::FramePhase::AfterUpdate, [&] { ran.push_back("scoped"); });
        // first cancels second before its turn, so second never runs, though both were subscribed
        // when the frame began.
        Frames(1);
    }
    engine::GameObject::Destroy(owner);
    Frames(1);
    // Frame one gives first, owned and scoped. By frame two the scoped subscription has left its
    // block and the owner is destroyed, so only first remains.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "owned", "scoped", "first"}));
}

}  // namespace
