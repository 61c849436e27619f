#pragma once

#include <string>

namespace engine {

// The calling thread's stack, innermost call first, one "function (file:line)" a line, up to main.
// Names come from the debug information where the build has it and from the symbol table where it
// has not (then without file and line); frames that neither names are left out, and so are the
// `skip` innermost callers of this function. Empty when the program cannot read its own file.
std::string CurrentStackTrace(int skip = 0);

}  // namespace engine
