#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/IGameEventReceiver.h"
#include "framework/OnEvent.h"

namespace com::quenby::loomcraft {

// Holds the listed sources still (pitch 0) while the framework pauses the game.
class SoundPauseComponents : public engine::Component, public IGameEventReceiver {
  public:
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void PauseSound();
    void RevertSound();

    void SEND_GAME_PAUSE(int key, const EventParams& paramList);
    void SEND_GAME_LIVE(int key, const EventParams& paramList);

    void Awake() override { RegisterEvents(); }
    void OnDestroy() override { UnRegisterEvents(); }

    // Set by the scene; empty or destroyed entries are skipped.
    std::vector<engine::Ref<engine::AudioSource>> CAudiosources;

  private:
    void SetPitch(float pitch);
};

}  // namespace com::quenby::loomcraft
