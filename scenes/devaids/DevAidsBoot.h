#pragma once

namespace scenes {

// The developer aids that the boot scene carries and that then stay for the whole run: the on-screen
// log overlay (it removes itself unless its switch is on) and, in a test-mode run, the frame-rate
// display and logger and a hidden log view.
void BuildBootDevAids();

}  // namespace scenes
