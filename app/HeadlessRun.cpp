/*
 * Plays a scripted run without a window and turns its outcome into an exit status. RunHeadless
 * sets up a HeadlessGame from the launch options, then repeats one cycle: feed in the events that
 * are due, step one frame, log new links, take a series screenshot. Apply maps a script event to
 * the matching call on the game. Failed clicks and failed screenshots are counted and the run goes
 * on, so one run can report several problems.
 */
#include "app/HeadlessRun.h"

#include <fmt/format.h>

#include <cstdio>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/testing/HeadlessGame.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {

using engine::InputEvent;
using engine::testing::HeadlessGame;

// False when the event could not be carried out (a click on nothing).
bool Apply(HeadlessGame& game, const ScriptedEvent& event) {
    using Kind = ScriptedEvent::Kind;
    // Click is the one kind that can fail, since it needs an object of that name at this moment;
    // the other kinds fall through to the true at the end.
    switch (event.kind) {
        case Kind::Down:
            game.QueuePointer(InputEvent::Type::PointerDown, event.point);
            break;
        case Kind::Move:
            game.QueuePointer(InputEvent::Type::PointerMove, event.point);
            break;
        case Kind::Up:
            game.QueuePointer(InputEvent::Type::PointerUp, event.point);
            break;
        case Kind::Click:
            return game.QueueClick(event.name);
        case Kind::Escape:
            game.QueueKeyPress(engine::Key::Escape);
            break;
        case Kind::Pause:
            game.Queue(InputEvent::Of(InputEvent::Type::Pause));
            break;
        case Kind::Resume:
            game.Queue(InputEvent::Of(InputEvent::Type::Resume));
            break;
        case Kind::FocusOn:
            game.Queue(InputEvent::Of(InputEvent::Type::FocusGained));
            break;
        case Kind::FocusOff:
            game.Queue(InputEvent::Of(InputEvent::Type::FocusLost));
            break;
        case Kind::Quit:
            game.Queue(InputEvent::Of(InputEvent::Type::Quit));
            break;
        case Kind::Clock:
            game.AdvanceClock(event.seconds);
            break;
    }
    return true;
}

}  // namespace

// Returns 2 when the scene is not found, 1 when a click or a screenshot failed, and 0 otherwise.
int RunHeadless(const LaunchOptions& options, const InputScript& script) {
    engine::testing::HeadlessOptions setup;
    setup.scene = options.scene.empty() ? scenes::kStartScene : options.scene;
    setup.registerScenes = scenes::RegisterAllScenes;
    // An explicit seed makes the random numbers repeatable; without one each run draws its own.
    setup.seed = options.seed ? *options.seed : std::random_device{}();
    // Headless time is frame time, from the given start or from now.
    setup.clock = !options.clock.empty() ? options.clock
                                         : engine::LocalDateTime::Format(engine::Clock::SystemLocalTicks());
    setup.dataDir = options.dataDir.empty() ? engine::Platform::DefaultDataFolder() : options.dataDir;
    setup.language = options.language;

    HeadlessGame game(std::move(setup));
    if (!game.sceneFound()) {
        std::fprintf(stderr, "mirelund: no scene \"%s\"\n", options.scene.c_str());
        return 2;
    }
    // --frames wins; without it the script sets the length. Events are sorted by frame, so back()
    // holds the highest: a last event at frame 30 gives 31, which leaves one step to act on it.
    // The parser's frame limit keeps the + 1 from overflowing.
    const int last = options.frames          ? *options.frames
                     : script.events.empty() ? 1
                                             : script.events.back().frame + 1;
    int failures = 0;
    // With N = 10, frame 20 is written as frame_00020.png. The zeros keep the files in order when
    // sorted by name, up to 99999 frames.
    const auto shootEvery = [&] {
        if (options.screenshotEvery <= 0 || game.frame() % options.screenshotEvery != 0) return;
        const auto file = options.screenshotDir / fmt::format("frame_{:05}.png", game.frame());
        if (!game.Screenshot(file)) ++failures;
    };
    // A scripted run never starts a browser (the game's recorder keeps the link); the log says what a
    // player would have seen open.
    std::size_t linksLogged = 0;
    // linksLogged outlives the call, so a link is logged once although this runs after each step.
    const auto logLinks = [&] {
        for (; linksLogged < game.openedLinks().size(); ++linksLogged)
            engine::Log::Info("Headless run: link not opened: " + game.openedLinks()[linksLogged]);
    };
    // Covers what happened during setup and the state before the first step, which the loop would
    // miss.
    logLinks();
    shootEvery();
    std::size_t next = 0;
    // A quit ends the run at once, even with frames or script events left.
    while (game.frame() < last && !game.quitRequested()) {
        // Several events can share a frame and go in together, in file order, before the step that
        // handles them. The test is <= so that an event whose frame has already passed is still
        // applied rather than blocking those behind it.
        while (next < script.events.size() && script.events[next].frame <= game.frame()) {
            const ScriptedEvent& event = script.events[next++];
            if (!Apply(game, event)) {
                std::fprintf(stderr, "mirelund: input line %d: no active object \"%s\" to click\n",
                             event.line, event.name.c_str());
                ++failures;
            }
        }
        game.Step();
        logLinks();
        shootEvery();
    }
    // Taken after the loop, so it shows the last frame even if a quit cut the run short.
    if (!options.screenshot.empty() && !game.Screenshot(options.screenshot)) {
        std::fprintf(stderr, "mirelund: could not write %s\n", options.screenshot.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace app
