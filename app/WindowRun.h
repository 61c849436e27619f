#pragma once

#include "app/CommandLine.h"

namespace app {

// The game in an SDL window at the 640 x 1136 aspect times --window-scale: mouse and touch as
// one pointer, Escape (and the Android back key) as the back key, focus as app focus, minimising or
// hiding as the app's pause, closing as quit. Returns the process exit status.
int RunWindow(const LaunchOptions& options);

}  // namespace app
