#include "framework/SingletonCreator.h"

#include "engine/core/Demangle.h"

namespace com::quenby::loomcraft {

std::string SingletonCreator::FullTypeName(const std::type_info& type) {
    return engine::Demangle(type.name());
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
