#pragma once

// The date-time helper moved to the core; this name stays for the code that still uses it.
#include "engine/core/LocalDateTime.h"

namespace engine::testing {
using engine::LocalDateTime;
}  // namespace engine::testing
