#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/AudioManager.h"

namespace stagetest {

// Effect sources that are playing the clip of that name now.
inline int PlayingSE(std::string_view clip) {
    int playing = 0;
    for (engine::AudioSource* source : AudioManager::Instance()->_seSourceList)
        if (source->isPlaying() && source->clip() && source->clip()->name() == clip) ++playing;
    return playing;
}

}  // namespace stagetest
