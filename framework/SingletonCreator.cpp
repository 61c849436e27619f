/*
 * Turns runtime type information into readable class names, the short one cut from the full one.
 */
#include "framework/SingletonCreator.h"

#include <cxxabi.h>

#include <cstdlib>

namespace com::quenby::loomcraft {

std::string SingletonCreator::FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer is released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled) return type.name();
    return demangled.get();
}

std::string SingletonCreator::ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Template arguments may hold "::" themselves; the short name ends before them.
    const std::size_t templateStart = full.find('<');
    // "a::Box<b::Item>" has '<' at 6, so the search backwards finds the "::" at 1 and the result
    // is "Box<b::Item>".
    const std::size_t lastScope = full.rfind("::", templateStart);
    if (lastScope == std::string::npos) return full;
    return full.substr(lastScope + 2);
}

}  // namespace com::quenby::loomcraft
