#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Player_Manager;

// Samples the finger on the field every 0.05 s and hands the stroke since the last sample to the
// player, in reference pixels of the field (640 across, whatever the window's size). The rope pull, the
// seller and the run endings lock it.
class Key_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<Player_Manager> _player;

    bool _move_chk = false;
    float _time_cnt = 0.0f;
    float _time_cnt_max = 0.05f;
    float _tani = 1.0f;
    engine::Vector2 _mae_zahyou;
    bool _game_stop = false;

    static void Methods(engine::MethodTable<Key_Manager>& table);
    void Start() override;
    void Update() override;
    // Leaving the game with the finger down lifts it: its release may never reach this window.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // The field's press and release (bound in the scene).
    void Btn_Down();
    void Btn_Up();

    void Game_Stop(bool chk) { _game_stop = chk; }
    bool Get_Game_Stop() const { return _game_stop; }

  private:
    static float Reference_Per_Pixel();
};
