/*
 * Throws from an update, a delayed call, a routine and a frame hook, and checks that the engine
 * catches each exception, logs it with a stack trace and keeps stepping. Faulty supplies the
 * throwing code, and a second Faulty that never throws counts its updates to show that the rest of
 * the frame ran. The error capture holds lines and traces side by side: the trace at an index
 * belongs to the line at that index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestBase.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/StackTrace.h"
#include "tests/common/LogCapture.h"

namespace escapetest {

// Game code that throws from each kind of call the engine makes.
class Faulty : public engine::Component {
  public:
    // Invoke looks the method up by this text, so the delayed call below depends on the binding.
    static void Methods(engine::MethodTable<Faulty>& table) { table.Bind("Later", &Faulty::Later); }
    void Update() override {
        ++updates;
        if (throwInUpdate) throw std::runtime_error("update broke");
    }
    void Later() { throw std::runtime_error("delayed call broke"); }
    engine::Routine Breaks() {
        // The wait moves the throw into a later resume made by the engine's frame, out of the
        // StartCoroutine call.
        co_await engine::NextFrame();
        throw std::runtime_error("routine broke");
    }
    bool throwInUpdate = false;
    int updates = 0;
};

}  // namespace escapetest

namespace {

using escapetest::Faulty;

class EscapedException : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        faulty = engine::GameObject::Create("Faulty")->AddComponent<Faulty>();
        bystander = engine::GameObject::Create("Bystander")->AddComponent<Faulty>();
    }
    testcommon::LogCapture errors{engine::LogLevel::Error};
    Faulty* faulty = nullptr;
    Faulty* bystander = nullptr;
};

TEST_F(EscapedException, IsLoggedWithTheDemangledFramesWhereItWasCaughtAndTheFrameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(Faulty&)> provoke;
        const char* line;
        const char* frame;  // a function the trace names
    };
    // These texts spell out escapetest::Faulty, which is why that class sits in a named namespace:
    // an unnamed one would add its own part to the demangled name.
    const Case cases[] = {
        {"a component callback", [](Faulty& f) { f.throwInUpdate = true; },
         "escapetest::Faulty.Update on 'Faulty' stopped by an exception: update broke",
         "engine::World::RunPass"},
        {"a delayed call", [](Faulty& f) { f.Invoke("Later", 0.0f); },
         "Invoke 'Later' on 'Faulty' stopped by an exception: delayed call broke",
         "engine::InvokeScheduler::RunDue()"},
        {"a routine", [](Faulty& f) { f.StartCoroutine(f.Breaks()); },
         "Routine stopped by an exception: routine broke", "escapetest::Faulty::Breaks()"},
        {"a frame hook",
         [](Faulty& f) {
             engine::Engine::AddHook(engine::FramePhase::AfterUpdate, f,
                                     [] { throw std::logic_error("hook broke"); });
         },
         "Frame hook stopped by an exception: hook broke", "engine::Engine::Step(float)"},
    };
    for (const Case& c : cases) {
        // Run by hand for each case, on top of gtest's own calls, so that every case has a new
        // engine, new objects and update counts from 0.
        SetUp();
        // The capture is a member that SetUp does not renew, so the previous case's lines must be
        // cleared here.
        errors.Clear();
        c.provoke(*faulty);
        // The routine needs a later frame to get past its wait. Only the first line is compared,
        // so a case that throws again in the second frame still passes.
        Frames(2);
        ASSERT_FALSE(errors.lines.empty()) << c.what;
        EXPECT_EQ(errors.lines[0], c.line) << c.what;
        EXPECT_NE(errors.traces[0].find(c.frame), std::string::npos) << c.what << ":\n" << errors.traces[0];
        EXPECT_NE(errors.traces[0].find("engine::Engine::Step(float)"), std::string::npos) << c.what;
        // Mangled names start with _Z. This covers the trace's first line, the next check every
        // line after it.
        EXPECT_FALSE(errors.traces[0].starts_with("_Z")) << "demangled: " << errors.traces[0];
        EXPECT_EQ(errors.traces[0].find("\n_Z"), std::string::npos) << "demangled: " << errors.traces[0];
        // The bystander was created second, so it updates after the faulty one; two updates in two
        // frames mean that the pass went on past the throw.
        EXPECT_EQ(bystander->updates, 2) << c.what << ": the other components still run";
        Frames(1);
        EXPECT_EQ(bystander->updates, 3) << c.what << ": and so do the next frames";
        TearDown();
    }
}

TEST_F(EscapedException, AnUnknownExceptionIsNamedSo) {
    // An int has no what() text to log, so the message can only say that the exception is unknown.
    engine::Engine::AddHook(engine::FramePhase::Tweens, *faulty, [] { throw 7; });
    Frames(1);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "Frame hook stopped by an unknown exception");
    EXPECT_FALSE(errors.traces[0].empty());
}

TEST_F(EscapedException, PlainLinesCarryNoTraceAndATraceEndsAtMain) {
    engine::Log::Error("no file");
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_TRUE(errors.traces[0].empty());
    const std::string trace = engine::CurrentStackTrace();
    // gtest forms this class name from the fixture's and the test's names: renaming the test means
    // changing the text too.
    EXPECT_NE(trace.find("EscapedException_PlainLinesCarryNoTraceAndATraceEndsAtMain_Test::TestBody()"),
              std::string::npos)
        << trace;
    // The entry for main may be bare or followed by details in brackets; both forms pass.
    EXPECT_TRUE(trace.ends_with("main") || trace.find("\nmain (") != std::string::npos) << trace;
}

}  // namespace
