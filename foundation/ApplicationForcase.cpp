/*
 * Turns keep-awake on at start and does nothing when the application pauses.
 */
#include "foundation/ApplicationForcase.h"

#include "engine/platform/Platform.h"

void ApplicationForcase::Start() {
    engine::Platform::SetKeepAwake(true);
}

void ApplicationForcase::OnApplicationPause(bool /*paused*/) {}
