#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

namespace testcommon {

// Collects what is logged at `minimum` or above while it lives (or until Stop), so a test can check
// that a fault was reported, and how loudly. The three lists run in step: line i was logged at
// levels[i] with traces[i] (empty when the line carried none).
class LogCapture {
  public:
    explicit LogCapture(engine::LogLevel minimum = engine::LogLevel::Warning)
        : listening_(engine::Log::Listen(
              [this](std::string_view text, std::string_view trace, engine::LogLevel level) {
                  lines.emplace_back(text);
                  levels.push_back(level);
                  traces.emplace_back(trace);
              },
              minimum)) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const { return Count(part) > 0; }
    // Lines that hold `part`.
    int Count(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // The level of every line that is exactly `text`, in order.
    std::vector<engine::LogLevel> LevelsOf(std::string_view text) const {
        std::vector<engine::LogLevel> found;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == text) found.push_back(levels[i]);
        }
        return found;
    }
    void Clear() {
        lines.clear();
        levels.clear();
        traces.clear();
    }
    // Hears nothing more; what it heard stays.
    void Stop() { listening_.Cancel(); }

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;
    std::vector<std::string> traces;

  private:
    engine::Subscription listening_;
};

}  // namespace testcommon
