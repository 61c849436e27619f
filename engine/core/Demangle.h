#pragma once

#include <string>

namespace engine {

// A compiler's name of a type or function as the source spells it ("Zoo_Manager",
// "engine::World::RunStarts()"); a name that is not a mangled one comes back as it is.
// For a type: Demangle(typeid(T).name()).
std::string Demangle(const char* name);

}  // namespace engine
