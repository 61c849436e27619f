/*
 * Opens a World build on construction and closes it on destruction.
 */
#include "engine/core/BuildScope.h"

#include "engine/core/World.h"

namespace engine {

BuildScope::BuildScope() {
    World::Get().BeginBuild();
}

BuildScope::~BuildScope() {
    World::Get().EndBuild();
}

}  // namespace engine
