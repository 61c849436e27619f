#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

std::atomic<LogLevel> minimumLevel{LogLevel::Info};

LogState& State() {
    static LogState state;
    return state;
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
    return "info";
}

void Log::SetMinimumLevel(LogLevel level) {
    minimumLevel.store(level, std::memory_order_relaxed);
}

LogLevel Log::MinimumLevel() {
    return minimumLevel.load(std::memory_order_relaxed);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!Wants(level)) return;
    auto& state = State();
    std::map<int, Listener> listeners;
    bool enabled = false;
    {
        std::lock_guard lock(state.mutex);
        listeners = state.listeners;  // a listener may add or remove listeners
        enabled = state.enabled;
    }
    if (enabled) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                     ToString(level).data(), static_cast<int>(text.size()), text.data());
    }
    // A listener that logs (a log view whose text warns, say) would otherwise call itself without end:
    // its own lines still reach stderr, but not the listeners again.
    static thread_local bool dispatching = false;
    if (dispatching) return;
    struct Dispatching {
        Dispatching() { dispatching = true; }
        ~Dispatching() { dispatching = false; }
    } guard;
    for (auto& [id, listener] : listeners) {
        bool stillListening = false;
        {
            std::lock_guard lock(state.mutex);
            stillListening = state.listeners.contains(id);  // an earlier listener may have removed it
        }
        if (stillListening) listener(text, "", level);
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

int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

void Log::RemoveAllListeners() {
    std::lock_guard lock(State().mutex);
    State().listeners.clear();
}

}  // namespace engine
