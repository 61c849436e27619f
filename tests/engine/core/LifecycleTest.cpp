/*
 * Pins the order in which the engine runs component hooks by comparing whole call lists. Recorder
 * components append "label.Hook" entries to one shared vector, tests create, activate, disable or
 * destroy objects and step the loop with Frames, and the vector is then compared. As whole lists
 * are compared, an extra or repeated call fails as surely as a missing one. Several tests clear
 * the vector after a first frame, so that what remains belongs to the step being tested. The two
 * build tests use a BuildScope instead and look at field values or at the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineTestBase.h"

namespace {

// Lives outside the components, so entries written while they are torn down can still be read once
// they are gone.
std::vector<std::string> calls;

class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { calls.push_back(label_ + ".Awake"); }
    void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
    void Start() override { calls.push_back(label_ + ".Start"); }
    void Update() override { calls.push_back(label_ + ".Update"); }
    void LateUpdate() override { calls.push_back(label_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }

  private:
    std::string label_;
};

// Destroys another object from its own OnDestroy, as a screen tearing down its popups does.
class TakesOtherDown : public engine::Component {
  public:
    // Not owned. The test sets it after AddComponent has returned, which is early enough because
    // it is read in OnDestroy.
    engine::GameObject* other = nullptr;
    void OnDestroy() override { engine::GameObject::Destroy(other); }
};

class SpawnsInUpdate : public engine::Component {
  public:
    void Update() override {
        if (spawned) return;
        // Set before the spawn and never reset, so later frames add no second object and no
        // further entries to the list.
        spawned = true;
        engine::GameObject::Create("late")->AddComponent<Recorder>("late");
    }
    bool spawned = false;
};

class Lifecycle : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so that hooks which might run during that set-up leave
        // nothing in the list.
        calls.clear();
    }
};

TEST_F(Lifecycle, SceneAwakesEveryObjectBeforeAnyStartAndInCreationOrder) {
    std::vector<std::string> atLoaded;
    engine::SceneManager::RegisterScene("Zoo", [](engine::Scene&) {
        engine::GameObject::Create("a")->AddComponent<Recorder>("a");
        engine::GameObject::Create("b")->AddComponent<Recorder>("b");
    });
    // Declared after atLoaded, which the listener writes by reference, so the subscription is
    // destroyed before the vector.
    const engine::Subscription listening =
        engine::SceneManager::AddSceneLoadedListener([&](engine::Scene& s) {
            // Copied before the listener adds its own entry: the copy holds Awake and OnEnable of
            // a and of b, which makes 4, and no Start.
            atLoaded = calls;
            calls.push_back("loaded " + s.name());
        });
    engine::SceneManager::LoadScene("Zoo");
    EXPECT_TRUE(calls.empty()) << "a load never runs inside the caller";
    Frames(1);
    // Awake and OnEnable run as a pair for each object, so b wakes after a is enabled. Start,
    // Update and LateUpdate instead each pass over both objects before the next phase begins.
    const std::vector<std::string> expected = {"a.Awake",    "a.OnEnable",   "b.Awake",     "b.OnEnable",
                                               "loaded Zoo", "a.Start",      "b.Start",     "a.Update",
                                               "b.Update",   "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(atLoaded.size(), 4u);
}

TEST_F(Lifecycle, BuilderFieldsAreSetBeforeAwakeInsideABuildScope) {
    struct Reads : engine::Component {
        int field = 0;
        // Starts at -1 so that an Awake that never ran can be told from one that read the default
        // field value, 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    Reads* reads = nullptr;
    {
        engine::BuildScope scope;
        reads = engine::GameObject::Create("template")->AddComponent<Reads>();
        reads->field = 7;
        // Still -1 although AddComponent has returned: inside the scope Awake is held back. The
        // closing brace destroys the scope, Awake runs then, and it reads the 7 assigned in
        // between.
        EXPECT_EQ(reads->seenInAwake, -1);
    }
    EXPECT_EQ(reads->seenInAwake, 7);
}

// A screen whose scene must hand it a panel and a list of pens.
class NeedsWiring : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _panel;
    std::vector<engine::Ref<engine::GameObject>> _pens;
    engine::GameObject* _optional = nullptr;  // may stay unset
    // Names the fields that the check at the end of a build looks at. _optional is not listed
    // here, so it stays null in every case below without being reported.
    static void Methods(engine::MethodTable<NeedsWiring>& table) {
        table.Require("_panel", &NeedsWiring::_panel);
        table.Require("_pens", &NeedsWiring::_pens);
    }
};

struct WiringCase {
    const char* label;
    bool panel;
    int pens;                           // how many pens the builder hands over
    bool deadPen;                       // one of them destroyed before the build ends
    std::vector<std::string> reported;  // the fields named in the build's error lines
};

TEST_F(Lifecycle, AReferenceTheSceneMustSetIsReportedWhenTheBuildEndsWithoutIt) {
    const WiringCase cases[] = {
        {"all wired", true, 2, false, {}},
        {"panel forgotten", false, 2, false, {"_panel"}},
        {"no pens", true, 0, false, {"_pens"}},
        {"a pen gone", true, 2, true, {"_pens"}},
        {"nothing", false, 0, false, {"_panel", "_pens"}},
    };
    for (const WiringCase& each : cases) {
        SCOPED_TRACE(each.label);
        // Each case starts with an empty log, otherwise the lines of the case before it would be
        // counted again.
        ClearLog();
        {
            // The check runs when this scope is destroyed, so the log is read after the inner
            // block and not inside it.
            engine::BuildScope scope;
            auto* screen = engine::GameObject::Create("Zoo_Screen")->AddComponent<NeedsWiring>();
            if (each.panel) screen->_panel = engine::GameObject::Create("Panel");
            for (int i = 0; i < each.pens; ++i)
                screen->_pens.emplace_back(engine::GameObject::Create("Pen"));
            // back() needs a non-empty list, so a case with deadPen set must have pens above 0. In
            // "a pen gone" one of two pens is destroyed, and that alone is enough for _pens to be
            // reported.
            if (each.deadPen) engine::GameObject::Destroy(screen->_pens.back().get());
        }
        std::vector<std::string> reported;
        for (const std::string& line : logged()) {
            if (line.find("is not set by the scene") == std::string::npos) continue;
            // A report has to name both the component type and its object, so that the reader can
            // find what was left unwired.
            EXPECT_NE(line.find("NeedsWiring on 'Zoo_Screen'"), std::string::npos) << line;
            // Names are collected in the order of the log lines, so the "nothing" case also
            // requires _panel to be reported before _pens, and each of them once.
            for (const char* field : {"_panel", "_pens"}) {
                // The colon before the name and the space after it make this match the whole field
                // name and not a longer name that contains it.
                if (line.find(std::string(": ") + field + " ") != std::string::npos)
                    reported.emplace_back(field);
            }
        }
        EXPECT_EQ(reported, each.reported);
    }
}

TEST_F(Lifecycle, InactiveObjectWakesWhenActivatedAndStartsInTheNextFrameBeforeUpdate) {
    auto* object = engine::GameObject::Create("panel");
    // Deactivated before the component is added, so AddComponent finds an inactive object and runs
    // no hook. The two frames that follow add none either.
    object->SetActive(false);
    object->AddComponent<Recorder>("p");
    Frames(2);
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    // No frame has passed since SetActive, so Awake and OnEnable ran inside that call. Start waits
    // for the frame loop.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    Frames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    Frames(1);
    calls.clear();
    parent->SetActive(false);
    // activeInHierarchy takes the parents into account, while activeSelf is the object's own flag.
    // The child's flag stays true, so it is the parent alone that holds it back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsAwakeButNoStartUntilEnabled) {
    auto* object = engine::GameObject::Create("o");
    auto* recorder = object->AddComponent<Recorder>("r");
    // The object is active and no build scope is open, so AddComponent has already run Awake and
    // OnEnable. Disabling therefore adds OnDisable, and the frame after it brings no Start.
    recorder->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    calls.clear();
    recorder->SetEnabled(true);
    Frames(1);
    // Enabling again repeats OnEnable but not Awake, and the Start that was held back comes before
    // the first Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentMadeDuringUpdateStartsInThatFrameAndUpdatesFromTheNext) {
    engine::GameObject::Create("spawner")->AddComponent<SpawnsInUpdate>();
    Frames(1);
    // The spawning frame still gives the new component its Start and LateUpdate, but no Update.
    // Code in LateUpdate can thus run before the first Update of the same component.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"}));
    Frames(1);
    // Entries 0 to 3 belong to the spawning frame, so index 4 is the first call of the second
    // frame.
    EXPECT_EQ(calls[4], "late.Update");
}

TEST_F(Lifecycle, DestroyIsDeferredButRefIsGoneAtOnce) {
    auto* object = engine::GameObject::Create("ice");
    auto* recorder = object->AddComponent<Recorder>("r");
    engine::Ref<Recorder> ref(recorder);
    engine::Ref<engine::GameObject> objectRef(object);
    Frames(1);
    calls.clear();
    engine::GameObject::Destroy(object);
    // Both refs turn false as soon as Destroy returns, the one to the object and the one to its
    // component, although no teardown hook has run yet. Find stops returning the object at the
    // same moment.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine::GameObject::Find("ice"), nullptr);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(objectRef.get(), nullptr);
}

TEST_F(Lifecycle, DestroyingAParentTakesChildrenAndWhatTheirOnDestroyDestroys) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    auto* popup = engine::GameObject::Create("popup");
    popup->AddComponent<Recorder>("p");
    parent->AddComponent<TakesOtherDown>()->other = popup;
    Frames(1);
    calls.clear();
    engine::GameObject::Destroy(child);  // destroyed twice over: once alone, once with its parent
    engine::GameObject::Destroy(parent);
    Frames(1);
    // The popup still gets Update and LateUpdate, because nothing has asked for its destruction
    // when the frame begins. The child, already doomed, gets neither. Teardown then runs the
    // child's hooks once despite the two requests, and the parent's OnDestroy adds the popup,
    // which goes in the same frame.
    const std::vector<std::string> expected = {"p.Update",    "p.LateUpdate", "c.OnDisable",
                                               "c.OnDestroy", "p.OnDisable",  "p.OnDestroy"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(engine::GameObject::Find("popup"), nullptr);
    // One more frame would show a teardown that was queued twice or put off.
    Frames(1);
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    auto* object = engine::GameObject::Create("o");
    auto* first = object->AddComponent<Recorder>("first");
    object->AddComponent<Recorder>("second");
    Frames(1);
    calls.clear();
    engine::GameObject::Destroy(first);
    // The destroyed component is left out of GetComponents at once, but its hooks wait until the
    // other component has had its Update and LateUpdate.
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second.Update", "second.LateUpdate", "first.OnDisable",
                                               "first.OnDestroy"}));
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(Lifecycle, ResetRunsTeardownHooksAndLeavesNothing) {
    engine::GameObject::Create("o")->AddComponent<Recorder>("r");
    engine::Engine::Reset();
    // No frame was stepped, so there is no Start. Reset still pairs the earlier OnEnable and Awake
    // with OnDisable and OnDestroy, and does so before it returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(engine::GameObject::Find("o"), nullptr);
}

}  // namespace
