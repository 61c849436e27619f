#pragma once

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"

// The press sound and log line that every laboratory button and answer shares.
inline void Labo_Btn_Sound() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
}
