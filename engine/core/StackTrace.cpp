#include "engine/core/StackTrace.h"

#include <backtrace.h>
#include <fmt/format.h>

#include <cstdint>
#include <string_view>

#include "engine/core/Demangle.h"

// libbacktrace (built into GCC, shipped with its development files) reads the program's own DWARF and
// symbol table: no -rdynamic, and functions with internal linkage keep their names.
namespace engine {
namespace {

constexpr int kMaxFrames = 64;

void IgnoreError(void*, const char*, int) {}

backtrace_state* State() {
    // Made once and kept for the process (libbacktrace has no way to free it); safe across threads.
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
    return state;
}

struct Walk {
    std::string text;
    int frames = 0;
};

void NameFromSymbolTable(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol) *static_cast<std::string*>(data) = symbol;
}

int AddFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
    auto& walk = *static_cast<Walk*>(data);
    std::string symbol = function ? function : "";
    if (symbol.empty()) backtrace_syminfo(State(), pc, NameFromSymbolTable, IgnoreError, &symbol);
    if (symbol.empty()) return 0;
    const std::string name = Demangle(symbol.c_str());
    walk.text += file ? fmt::format("{} ({}:{})\n", name, file, line) : name + "\n";
    // Below main lies only the C library's start-up.
    return name == "main" || ++walk.frames >= kMaxFrames ? 1 : 0;
}

}  // namespace

std::string CurrentStackTrace(int skip) {
    if (!State()) return {};
    Walk walk;
    backtrace_full(State(), skip + 1, AddFrame, IgnoreError, &walk);
    if (!walk.text.empty()) walk.text.pop_back();
    return walk.text;
}

}  // namespace engine
