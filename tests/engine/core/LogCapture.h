#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Collects the warnings and errors logged while it lives, so a test can check that a fault was
// reported.
class LogCapture {
  public:
    LogCapture()
        : listening_(engine::Log::Listen(
              [this](std::string_view text, std::string_view, engine::LogLevel) { lines.emplace_back(text); },
              engine::LogLevel::Warning)) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

  private:
    engine::Subscription listening_;
};
