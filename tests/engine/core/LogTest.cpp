#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, ListenersHearLinesEvenWhileStderrIsOff) {
    std::vector<std::string> heard;
    int id = engine::Log::AddListener(
        [&](std::string_view text, std::string_view, engine::LogLevel) { heard.emplace_back(text); });
    engine::Log::SetEnabled(false);
    engine::Log::Info("quiet line");
    engine::Log::SetEnabled(true);
    engine::Log::RemoveListener(id);
    engine::Log::Info("after removal");
    EXPECT_EQ(heard, std::vector<std::string>{"quiet line"});
}
