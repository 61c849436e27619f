/*
 * Asks the platform to quit when an update finds the Escape key down.
 */
#include "foundation/AndroidExit.h"

#include "engine/core/Input.h"
#include "engine/platform/Platform.h"

void AndroidExit::Update() {
    if (engine::Input::GetKey(engine::Key::Escape)) engine::Platform::Quit();
}
