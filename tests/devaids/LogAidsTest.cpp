/*
 * Exercises the two on-screen logs: the overlay, whose text and visibility are static members fed
 * by a static AddLog, and the log view, a component that receives messages from the engine's log.
 * The tests start a plain scene, add the objects by hand, then compare the resulting text. Because
 * the overlay's state is static it could outlive a game, so one test checks what remains after the
 * game is destroyed.
 */
#include "devaids/DebugScreenLogManager.h"
#include "devaids/LogMenu.h"

#include "DevAidsFixture.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>

// A screen whose update breaks, as a programming error would.
class BrokenScreen : public engine::Component {
  public:
    // The class name and this message both appear in the line the exception test expects, so
    // changing either breaks it.
    void Update() override { throw std::out_of_range("no such pen"); }
};

namespace devaidstest {
namespace {

using engine::GameObject;

class LogAidsTest : public DevAidsTest {
  protected:
    // The boot scene carries the overlay; a test scene is enough to hold one.
    DebugScreenLogManager* AddOverlay() {
        // The frame may already have removed the new overlay, when the switch is off or another
        // one exists, so the returned pointer can be stale; the tests look the object up instead.
        auto* overlay = GameObject::Create("DebugScreenLogManager")->AddComponent<DebugScreenLogManager>();
        game->Step();
        return overlay;
    }
    // Wired as a builder wires it, before it wakes.
    LogMenu* AddLogView() {
        // The scope stays open until the function returns, so both members are set by the time it
        // closes.
        engine::BuildScope build;
        GameObject* view = GameObject::Create("LogMenu");
        auto* menu = view->AddComponent<LogMenu>();
        menu->m_textUI = GameObject::Create("Text", view)->AddComponent<engine::Text>();
        menu->_scroll_View = GameObject::Create("Scroll_View", view);
        return menu;
    }
};

TEST_F(LogAidsTest, WithTheSwitchOffTheOverlayGoesAndAddsNothing) {
    My_Date_Constants::Kihon::Debug_Log_Screen = false;
    Start("Test_Title");
    AddOverlay();
    game->Step();
    // AddLog is static and can be called with no overlay left; the text must then stay empty.
    DebugScreenLogManager::AddLog("押した瞬間");
    EXPECT_EQ(GameObject::FindObjectOfType<DebugScreenLogManager>(), nullptr);
    EXPECT_EQ(DebugScreenLogManager::_logText, "");
}

TEST_F(LogAidsTest, LinesAreTimeStampedNewestFirstEachInItsOwnSizeBlock) {
    Start("Test_Title");
    AddOverlay();  // the clock starts at 09:00:00
    DebugScreenLogManager::AddLog("押した瞬間");
    // Moves the clock without running a frame, so the two stamps differ by exactly one second. The
    // later block goes in front of the earlier one, and each ends with its own newline.
    game->AdvanceClock(1.0);
    DebugScreenLogManager::AddLog("離した瞬間");
    EXPECT_EQ(DebugScreenLogManager::_logText,
              "<size=18>09:00:01: 離した瞬間</size>\n<size=18>09:00:00: 押した瞬間</size>\n");
}

TEST_F(LogAidsTest, OneOverlayAProcessKeptAcrossLoadsAndItsButtonHidesTheBox) {
    Start("Test_Title");
    AddOverlay();
    AddOverlay();
    EXPECT_EQ(GameObject::FindObjectsOfType<DebugScreenLogManager>().size(), 1u);
    DebugScreenLogManager::AddLog("line");
    game->Step();
    const auto widgets = engine::DebugGui::widgets();
    ASSERT_FALSE(widgets.empty());
    // Searches for a part of the text, since the widget's string also holds the time stamp and
    // size tags.
    const bool showsTheLine = std::any_of(widgets.begin(), widgets.end(), [](const auto& w) {
        return w.text.find("line") != std::string::npos && w.style.fontSize == 24;
    });
    EXPECT_TRUE(showsTheLine);
    DebugScreenLogManager::_logBtn = false;
    // The widget list describes the last frame, so hiding the box shows only after another step.
    game->Step();
    for (const auto& w : engine::DebugGui::widgets())
        EXPECT_EQ(w.text.find("line"), std::string::npos);
}

TEST_F(LogAidsTest, TheNextGameStartsWithAnEmptyOverlayWithItsBoxShown) {
    Start("Test_Title");
    AddOverlay();
    DebugScreenLogManager::AddLog("line");
    DebugScreenLogManager::_logBtn = false;
    // Static members survive the objects that use them, so ending the game has to clear the text
    // and restore the flag; otherwise the next game would open with these lines.
    game.reset();

    EXPECT_EQ(DebugScreenLogManager::_logText, "");
    EXPECT_TRUE(DebugScreenLogManager::_logBtn);
    DebugScreenLogManager::AddLog("before any overlay");
    EXPECT_EQ(DebugScreenLogManager::_logText, "") << "no overlay takes lines until one wakes";
}

TEST_F(LogAidsTest, ErrorsAreRedWithTheirTraceAndWarningsStayPlain) {
    Start("Test_Title");
    LogMenu* menu = AddLogView();
    // Calls the handler directly, so no other log lines mix in and the whole text can be compared.
    // The error keeps its trace, the warning drops it, and the empty message adds not even a blank
    // line.
    menu->OnLogMessage("broke", "at Zoo::Update", engine::LogLevel::Error);
    menu->OnLogMessage("careful", "at Zoo::Update", engine::LogLevel::Warning);
    menu->OnLogMessage("", "", engine::LogLevel::Error);
    EXPECT_EQ(menu->m_textUI->text, "<color=red>broke\nat Zoo::Update</color>\ncareful\n");
}

TEST_F(LogAidsTest, AnExceptionThatEscapesAScreenShowsInRedWithTheFramesWhereItWasCaught) {
    Start("Test_Title");
    LogMenu* menu = AddLogView();
    GameObject::Create("Pens")->AddComponent<BrokenScreen>();
    game->Step();
    const std::string& shown = menu->m_textUI->text;
    const std::string red = "<color=red>BrokenScreen.Update on 'Pens' stopped by an exception: no such pen\n";
    // Earlier log lines may precede the error, so the red block may open the text or follow a
    // newline.
    ASSERT_TRUE(shown.starts_with(red) || shown.find("\n" + red) != std::string::npos) << shown;
    const std::string trace = shown.substr(shown.find(red) + red.size());
    // Cuts at the first closing tag, so the frame is looked for inside this red block only. It is
    // matched by function name, which needs a build whose stack traces can name functions.
    const std::size_t end = trace.find("</color>");
    ASSERT_NE(end, std::string::npos);
    EXPECT_NE(trace.substr(0, end).find("engine::Engine::Step(float)"), std::string::npos) << trace;
}

TEST_F(LogAidsTest, EveryLogLineReachesEachLiveViewOnly) {
    Start("Test_Title");
    game->Step();
    LogMenu* first = AddLogView();
    LogMenu* second = AddLogView();
    game->Step();
    engine::Log::Warning("one");
    GameObject::Destroy(first->gameObject());
    // The step lets the destruction finish before the next warning. From here first must not be
    // dereferenced, so only the second view is read.
    game->Step();
    engine::Log::Warning("two");
    EXPECT_NE(second->m_textUI->text.find("one\n"), std::string::npos);
    EXPECT_NE(second->m_textUI->text.find("two\n"), std::string::npos);
}

}  // namespace
}  // namespace devaidstest
