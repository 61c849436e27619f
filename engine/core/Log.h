#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Subscription.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine log: plain lines to stderr while enabled, and to every listener (the on-screen log,
// tests) whether or not stderr output is on. Lines below the minimum level (debug, unless asked for)
// stay off stderr; a listener hears the levels it asked for. A line nobody wants is not even formatted.
//
// Log::Warning("no clip \"{}\"", name) formats with fmt; the format string is checked when compiled.
class Log {
  public:
    using Listener = std::function<void(std::string_view text, std::string_view stackTrace, LogLevel level)>;

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Debug, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, std::forward<Args>(args)...);
    }
    static void Write(LogLevel level, std::string_view text) { Write(level, text, {}); }
    // A line with the stack it came from (an exception that escaped game code): listeners get both,
    // stderr shows the trace's lines indented under the line.
    static void Write(LogLevel level, std::string_view text, std::string_view stackTrace);

    // Lines below this level stay off stderr; Info by default.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Whether stderr or any listener takes a line of this level.
    static bool Wants(LogLevel level);

    // The engine's log switch: off silences stderr, listeners still hear every line.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // A listener that stops listening when the subscription goes.
    static Subscription Listen(Listener listener, LogLevel minimum = LogLevel::Debug);
    static void RemoveAllListeners();

  private:
    template <class... Args>
    static void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        if (!Wants(level)) return;
        Write(level, fmt::format(format, std::forward<Args>(args)...));
    }
};

std::string_view ToString(LogLevel level);

}  // namespace engine
