#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine log: plain lines to stderr while enabled, and to every listener (the on-screen log,
// tests) whether or not stderr output is on.
class Log {
  public:
    using Listener = std::function<void(std::string_view text, std::string_view stackTrace, LogLevel level)>;

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // The engine's log switch: off silences stderr, listeners still hear every line.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void RemoveAllListeners();
};

std::string_view ToString(LogLevel level);

}  // namespace engine
