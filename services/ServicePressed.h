#pragma once

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"

// What every button of the service panels does first: the button sound and its log line.
inline void ServicePressed() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}
