#pragma once

#include "app/CommandLine.h"
#include "app/InputScript.h"

namespace app {

// A run without a window: fixed 1/60 s frames, the script's events fed in at their frames,
// screenshots from the offscreen renderer. Returns the process exit status.
int RunHeadless(const LaunchOptions& options, const InputScript& script);

}  // namespace app
