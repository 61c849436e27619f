#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// The typing speaker box of the opening, the debt screen's first visit and the tutorial. A caller
// opens a line with its own object and the name of one of its methods; the line types itself out
// with a voice blip a character, and a tap on the complete line sends that name back to the
// caller, without an argument. A tap while typing lets the rest follow one character a frame.
class Tutorial_Serifu_Manager : public engine::Component {
  public:
    static constexpr float kNovelSpeed = 0.05f;

    // Set by the scene.
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _nextObj;  // shown exactly while the line is complete
    engine::Ref<engine::Text> _text_Name;
    engine::Ref<engine::Text> _text_Serifu;
    engine::Ref<engine::GameObject> _entyoObj;
    engine::Ref<engine::Animator> _animator;  // "Ugoki" 1 while typing, 0 when complete

    // Set by the code.
    std::vector<std::string> _messageList;
    float _novelSpeed_Moto = kNovelSpeed;
    float _novelSpeed = kNovelSpeed;
    engine::Ref<engine::GameObject> _call_obj;
    std::string _message_funtion;
    std::string _serifu_snd = "Serifu1";
    int novelListIndex = 0;

    static void Methods(engine::MethodTable<Tutorial_Serifu_Manager>& table);
    void Awake() override;

    // koe: 0 or 2 "Serifu1", 1 "Serifu3", anything else keeps the last line's voice.
    void Syoki_Set(std::string cr_name, std::string serifu, engine::GameObject* callObj, std::string message,
                   bool cr_obj, int koe);
    void Btn_End();
    void Serifu_Gamen_End();

  private:
    engine::Routine novel_put(int index);
    void set_ugoki(int ugoki);
};
