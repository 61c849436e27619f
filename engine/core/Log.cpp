/*
 * Sends log lines to stderr and to registered listeners, each side with its own level filter.
 * Write first drops unwanted lines by reading two atomics without the lock, then copies the
 * listeners under the lock and calls them outside it. Whatever changes the listener map does so
 * under the lock and refreshes lowestListened before letting go, or Wants would answer from an
 * outdated level.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct ListenerEntry {
    Log::Listener listener;
    LogLevel minimum = LogLevel::Debug;
};

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    int nextId = 1;
    std::map<int, ListenerEntry> listeners;
};

std::atomic<LogLevel> minimumLevel{LogLevel::Info};
// The lowest level any listener asked for (past Error: no listener).
std::atomic<int> lowestListened{static_cast<int>(LogLevel::Error) + 1};

LogState& State() {
    static LogState state;
    return state;
}

// Under the state's lock.
void UpdateLowestListened(const LogState& state) {
    // Starts one past Error, which no level reaches, so an empty map wants nothing; listeners at
    // Warning and Debug give Debug.
    int lowest = static_cast<int>(LogLevel::Error) + 1;
    for (const auto& [id, entry] : state.listeners)
        lowest = std::min(lowest, static_cast<int>(entry.minimum));
    lowestListened.store(lowest, std::memory_order_relaxed);
}

void PrintIndented(std::string_view lines) {
    while (!lines.empty()) {
        // Without a newline, find gives npos and min turns that into the rest of the text. "a\nb"
        // prints "a", drops two characters, then prints "b"; the second min keeps remove_prefix
        // within the text.
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        std::fprintf(stderr, "    %.*s\n", static_cast<int>(end), lines.data());
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void Log::SetMinimumLevel(LogLevel level) {
    minimumLevel.store(level, std::memory_order_relaxed);
}

LogLevel Log::MinimumLevel() {
    return minimumLevel.load(std::memory_order_relaxed);
}

bool Log::Wants(LogLevel level) {
    return level >= MinimumLevel() ||
           static_cast<int>(level) >= lowestListened.load(std::memory_order_relaxed);
}

void Log::Write(LogLevel level, std::string_view text, std::string_view stackTrace) {
    if (!Wants(level)) return;
    auto& state = State();
    std::map<int, ListenerEntry> listeners;
    bool enabled = false;
    {
        std::lock_guard lock(state.mutex);
        listeners = state.listeners;  // a listener may add or remove listeners
        enabled = state.enabled;
    }
    // The level is checked again because Wants also passes lines that only a listener asked for,
    // such as a Debug line while the minimum is Info.
    if (enabled && level >= MinimumLevel()) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                     ToString(level).data(), static_cast<int>(text.size()), text.data());
        PrintIndented(stackTrace);
    }
    // A listener that logs (a log view whose text warns, say) would otherwise call itself without end:
    // its own lines still reach stderr, but not the listeners again.
    static thread_local bool dispatching = false;
    if (dispatching) return;
    // The destructor clears the flag even when a listener throws; otherwise this thread's later
    // lines would reach no listener.
    struct Dispatching {
        Dispatching() { dispatching = true; }
        ~Dispatching() { dispatching = false; }
    } guard;
    for (auto& [id, entry] : listeners) {
        if (level < entry.minimum) continue;
        bool stillListening = false;
        {
            // Held only for the lookup: std::mutex is not recursive, so a listener calling Listen
            // or SetEnabled under it could deadlock.
            std::lock_guard lock(state.mutex);
            stillListening = state.listeners.contains(id);  // an earlier listener may have removed it
        }
        if (stillListening) entry.listener(text, stackTrace, level);
    }
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

Subscription Log::Listen(Listener listener, LogLevel minimum) {
    int id = 0;
    {
        std::lock_guard lock(State().mutex);
        id = State().nextId++;
        State().listeners.emplace(id, ListenerEntry{std::move(listener), minimum});
        UpdateLowestListened(State());
    }
    // Captures the id alone. Ids count up instead of being reused, so after RemoveAllListeners
    // this erases nothing and leaves newer listeners in place.
    return Subscription([id] {
        std::lock_guard lock(State().mutex);
        State().listeners.erase(id);
        UpdateLowestListened(State());
    });
}

void Log::RemoveAllListeners() {
    std::lock_guard lock(State().mutex);
    State().listeners.clear();
    UpdateLowestListened(State());
}

}  // namespace engine
