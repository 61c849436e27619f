#pragma once

// The session moved out of the testing helpers; this name stays for the code that still uses it.
#include "engine/session/GameSession.h"

namespace engine::testing {
using engine::GameSession;
using engine::SessionOptions;
}  // namespace engine::testing
