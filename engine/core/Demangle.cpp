/*
 * Turns a mangled C++ name into readable text; null gives an empty string, and a failed demangle
 * returns the input unchanged.
 */
#include "engine/core/Demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* name) {
    if (!name) return {};
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

}  // namespace engine
