#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Tutorial_Serifu_Manager;

// The opening a new player sees once: a fixed 11-second timeline (caption, dripping water, the
// light, the capsule opening), then seven lines in the speaker box, each tapped on, and the walk
// off into the zoo. Marking the opening seen is what lets the game go on to the tutorial.
class Opning_Manager : public engine::Component {
  public:
    static constexpr int kLines = 7;

    // Set by the scene.
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::Animator> _capsel_animator;
    engine::Ref<engine::Animator> _mask_animator;
    engine::Ref<engine::GameObject> _taimatuObj;
    engine::Ref<engine::GameObject> _playerObj;
    engine::Ref<engine::Animator> _player_animator;
    engine::Ref<engine::Animator> _entyo_animator;
    engine::Ref<engine::GameObject> _entyoObj;
    engine::Ref<engine::Text> _text;
    engine::Ref<Tutorial_Serifu_Manager> _tutorial_Serifu_Manager;

    // Set by the code.
    int _kaiwa_cnt = 0;

    static void Methods(engine::MethodTable<Opning_Manager>& table);
    void Start() override;

    // One conversation step; the speaker box calls it by name on each tap of a complete line.
    void Kaiwa_Set();
    void suiteki_put();
    void text_keshi();
    void right_open();
    void capsel_open();
    void capsel_stop();
    void taimatu_on();

  private:
    void walk_off();
};
