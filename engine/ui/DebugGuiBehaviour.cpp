/*
 * Constructing any drawer makes sure the debug GUI's pass is installed.
 */
#include "engine/ui/DebugGuiBehaviour.h"

#include "engine/ui/DebugGui.h"

namespace engine {

DebugGuiBehaviour::DebugGuiBehaviour() {
    DebugGui::Install();
}

}  // namespace engine
