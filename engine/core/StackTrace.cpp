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

// The debug information may give a member function its bare name ("TestBody"); the symbol table
// gives the function holding the address its full one, which is the same function unless this
// frame was inlined into it.
std::string FrameName(std::uintptr_t pc, const char* function) {
    std::string symbol;
    backtrace_syminfo(State(), pc, NameFromSymbolTable, IgnoreError, &symbol);
    const std::string holder = symbol.empty() ? std::string() : Demangle(symbol.c_str());
    if (!function) return holder;
    const std::string name = Demangle(function);
    const bool bare = name.find("::") == std::string::npos && name.find('(') == std::string::npos;
    return bare && holder.find(name + "(") != std::string::npos ? holder : name;
}

int AddFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
    auto& walk = *static_cast<Walk*>(data);
    const std::string name = FrameName(pc, function);
    if (name.empty()) return 0;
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
