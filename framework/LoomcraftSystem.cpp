/*
 * Sets up the tracker, and pauses or resumes the game through the engine's time scale and
 * audio-layer events.
 */
#include "framework/LoomcraftSystem.h"

#include "engine/core/Time.h"
#include "framework/GameEventMgr.h"
#include "framework/TGlobalEvents.h"
#include "framework/tracker/LoomcraftTrackerMgr.h"

namespace com::quenby::loomcraft {

void LoomcraftSystem::InitAllSystem() {
    LoomcraftTrackerMgr* tracker = LoomcraftTrackerMgr::Instance();
    tracker->Init();
    tracker->GetPlugin()->SetChargeRecordEnabled(false);
}

void LoomcraftSystem::SetGamePauseActive(bool pause) {
    auto& bus = GameEventMgr::Instance();
    constexpr auto kAudio = TEventLayer::LayerEnum::AUDIO_EVT;
    if (pause) {
        const bool alreadyPaused = isGamePause;
        isGamePause = true;
        bus.Send(TGlobalEvents::PAUSE_GAME, kAudio);
        // Only the first pause saves the scale. A second one would read the 0 set below, and
        // resuming would then leave the game frozen.
        if (!alreadyPaused) timeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    isGamePause = false;
    // The clock is restored first, so LIVE_GAME callbacks already see the resumed time scale.
    engine::Time::SetTimeScale(timeScale);
    bus.Send(TGlobalEvents::LIVE_GAME, kAudio);
}

}  // namespace com::quenby::loomcraft
