#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Character_Message_Manager;
class Stage_Manager;

// The stage's short scene for a rescued person: letterbox bars slide in, the opened capsule and
// the person appear where the capsule was broken, and the person's line types itself out under
// their name; the close button ends it and gives the area its music back. The rescue is recorded
// before anything shows.
class Serifu_Manager : public engine::Component {
  public:
    static constexpr std::string_view kCapsulePath = "Kyugo/Capsule";
    static constexpr std::string_view kKyugoPath = "Kyugo/Kyugo";  // followed by the rescue number

    // Set by the scene.
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<Stage_Manager> _stage_Manager;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _anmaku_top;
    engine::Ref<engine::GameObject> _anmaku_down;
    engine::Ref<engine::GameObject> _btn_exit;
    engine::Ref<engine::Text> _text_name;
    engine::Ref<engine::Text> _text_serifu;
    engine::Ref<engine::GameObject> _playerObj;
    // Where the capsule and the person stay: the stage's field, which the ring's cells move through.
    engine::Ref<engine::GameObject> _fieldObj;

    // Set by the code.
    engine::Vector3 _start_top{0, 685, 0};
    engine::Vector3 _start_down{0, -848, 0};
    engine::Vector3 _end_top{0, 580, 0};
    engine::Vector3 _end_down{0, -425, 0};
    float _speed = 2.0f;
    int _kyugo = 0;
    std::vector<std::string> _messageList;
    int novelListIndex = 0;
    float _novelSpeed = 0.08f;
    engine::Ref<engine::GameObject> _kyugoObj;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _targetObj;
    int _retu = 0;
    std::string _serifu_snd = "Serifu2";

    static void Methods(engine::MethodTable<Serifu_Manager>& table);
    void Start() override;

    // The capsule half `target_obj` of kind `syu` (1000 left, 1001 right) was drilled open.
    void Syoki_Set(engine::GameObject* target_obj, int syu);
    // The same, sent by the block by name with itself: its kind is still the capsule half's.
    void Message_Syoki_Set(engine::GameObject* target_obj);
    void Btn_Exit();
    void Message_Kanojyo_end();

    static bool IsKnownRescue(int nam) { return nam >= 0 && nam <= kLastRescue; }

  private:
    static constexpr int kLastRescue = 20;

    void kyugo_put();
    engine::Routine novel_put(int index);
    void serifu_end();
    void show_layer(bool shown);
    void set_ugoki(int ugoki);
    // A template placed in the field at the broken block, `offset` from it.
    engine::GameObject* put_at_block(std::string_view path, engine::Vector3 offset);
};
