#pragma once

namespace com::quenby::loomcraft {

// Freezes and thaws the whole game for the ad layer (time scale 0 and back, PAUSE_GAME and
// LIVE_GAME on the audio layer) and starts the analytics tracker.
class LoomcraftSystem {
  public:
    static bool IsGamePause() { return isGamePause; }
    static void InitAllSystem();
    // A second pause keeps the scale the first one saved, so the resume never leaves the game frozen.
    static void SetGamePauseActive(bool pause);

  private:
    inline static bool isGamePause = false;
    inline static float timeScale = 1.0f;
};

}  // namespace com::quenby::loomcraft
