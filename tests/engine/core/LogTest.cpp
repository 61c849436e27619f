/*
 * Checks which lines the log hands to its listeners and when it formats them. Each test subscribes
 * a lambda that counts or stores what it hears, logs, and cancels the subscription before
 * comparing. The enabled flag and the minimum level are shared by the whole log, so a test that
 * changes one sets it back before it ends.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ListenersHearLinesEvenWhileStderrIsOff) {
    std::vector<std::string> heard;
    engine::Subscription id = engine::Log::Listen(
        [&](std::string_view text, std::string_view, engine::LogLevel) { heard.emplace_back(text); });
    engine::Log::SetEnabled(false);
    engine::Log::Info("quiet line");
    engine::Log::SetEnabled(true);
    id.Cancel();
    engine::Log::Info("after removal");
    EXPECT_EQ(heard, std::vector<std::string>{"quiet line"});
}

TEST(Log, AListenerThatLogsIsNotCalledBackForItsOwnLines) {
    int calls = 0;
    engine::Subscription id = engine::Log::Listen([&](std::string_view, std::string_view, engine::LogLevel) {
        ++calls;
        engine::Log::Warning("said by the listener");
    });
    engine::Log::Info("outer line");
    engine::Log::Info("second line");
    id.Cancel();
    // One call for each outer line. If the warning logged inside the callback came back to it, the
    // listener would call itself again and again.
    EXPECT_EQ(calls, 2);
}

TEST(Log, AListenerRemovedByAnEarlierOneDoesNotHearTheLine) {
    std::vector<std::string> heard;
    // Declared ahead of the first listener so that its lambda can capture it, but assigned after
    // it, which makes this one the later of the two to be called.
    engine::Subscription second;
    engine::Subscription first =
        engine::Log::Listen([&](std::string_view, std::string_view, engine::LogLevel) {
            heard.emplace_back("first");
            second.Cancel();
        });
    second = engine::Log::Listen(
        [&](std::string_view, std::string_view, engine::LogLevel) { heard.emplace_back("second"); });
    engine::Log::Info("line");
    first.Cancel();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

namespace {
// Counts how often the log formats it.
struct FormatProbe {
    // A pointer, because format receives the probe as const and the count has to outlive it.
    int* formatted;
};
}  // namespace

template <>
struct fmt::formatter<FormatProbe> : fmt::formatter<int> {
    auto format(const FormatProbe& probe, fmt::format_context& context) const {
        return fmt::formatter<int>::format(++*probe.formatted, context);
    }
};

TEST(Log, DebugLinesGoNowhereUnlessAskedForAndAreNotFormatted) {
    std::vector<std::string> heard;
    engine::Subscription id = engine::Log::Listen(
        [&](std::string_view text, std::string_view, engine::LogLevel) { heard.emplace_back(text); },
        engine::LogLevel::Info);
    int formatted = 0;
    engine::Log::Debug("hidden {}", FormatProbe{&formatted});
    engine::Log::Debug("hidden too");
    // Two levels apply separately: lowering the log's minimum gets the next probe formatted, while
    // the listener's own Info level still keeps that line from it.
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    engine::Log::Debug("shown {}", FormatProbe{&formatted});
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::Log::Warning("kept at {}", "info");
    id.Cancel();
    EXPECT_EQ(heard, (std::vector<std::string>{"kept at info"})) << "the listener asked for info and above";
    EXPECT_EQ(formatted, 1) << "formatted once, for stderr";
}

TEST(Log, AListenerThatAsksForDebugLinesHearsThem) {
    std::vector<std::string> heard;
    // No level is passed, so the listener hears Debug lines too, without this test touching the
    // log's minimum level.
    engine::Subscription id = engine::Log::Listen(
        [&](std::string_view text, std::string_view, engine::LogLevel) { heard.emplace_back(text); });
    engine::Log::Debug("step {}", 3);
    id.Cancel();
    EXPECT_EQ(heard, (std::vector<std::string>{"step 3"}));
}
