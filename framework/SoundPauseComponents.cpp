/*
 * Ties a list of audio sources to the pause and resume events of the audio layer. RegisterEvents
 * subscribes one handler per event; the handlers log and pass on to PauseSound or RevertSound,
 * which both end in SetPitch. The bus callbacks hold a plain pointer to this component, so
 * UnRegisterEvents has to run before it goes away.
 */
#include "framework/SoundPauseComponents.h"

#include "engine/core/Log.h"
#include "framework/GameEventMgr.h"
#include "framework/TGlobalEvents.h"

namespace com::quenby::loomcraft {
namespace {

constexpr auto kAudio = TEventLayer::LayerEnum::AUDIO_EVT;

}  // namespace

void SoundPauseComponents::RegisterEvents() {
    auto& bus = GameEventMgr::Instance();
    bus.Subscribe(TGlobalEvents::PAUSE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_PAUSE>(this),
                  kAudio);
    bus.Subscribe(TGlobalEvents::LIVE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_LIVE>(this), kAudio);
}

void SoundPauseComponents::UnRegisterEvents() {
    auto& bus = GameEventMgr::Instance();
    // Key, method and layer must match the ones in RegisterEvents, or the subscription stays.
    bus.Unsubscribe(TGlobalEvents::PAUSE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_PAUSE>(this),
                    kAudio);
    bus.Unsubscribe(TGlobalEvents::LIVE_GAME, OnEvent::Of<&SoundPauseComponents::SEND_GAME_LIVE>(this),
                    kAudio);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int /*key*/, const EventParams& /*paramList*/) {
    engine::Log::Warning("SoundPauseEvents::SEND_GAME_PAUSE");
    PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int /*key*/, const EventParams& /*paramList*/) {
    engine::Log::Warning("SoundPauseEvents::SEND_GAME_LIVE");
    RevertSound();
}

void SoundPauseComponents::PauseSound() {
    SetPitch(0.0f);
}

// Sets pitch 1 whatever a source had before the pause; no earlier pitch is remembered.
void SoundPauseComponents::RevertSound() {
    SetPitch(1.0f);
}

void SoundPauseComponents::SetPitch(float pitch) {
    for (const auto& source : CAudiosources) {
        if (source) source->SetPitch(pitch);
    }
}

}  // namespace com::quenby::loomcraft
