#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Character_Message_Manager;
class Tutorial_Serifu_Manager;
class UI_Coin_Manager;

// The debt screen: what is still owed, the next instalment and the button that pays it from the
// saved coins; each payment is followed by a message and its story chapter. The first visit is
// preceded by the director's four-line talk in the speaker box.
class Syakin_Manager : public engine::Component {
  public:
    static constexpr int kTalkLines = 4;

    // Set by the scene.
    engine::Ref<UI_Coin_Manager> _ui_Coin_Manager;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::Animator> _animator;  // "Ugoki" true once the debt is paid off
    engine::Ref<engine::Text> _text_zandaka;
    engine::Ref<engine::Text> _text_konkai;
    engine::Ref<engine::Text> _text_hensai;
    engine::Ref<engine::Image> _image_hensai;
    std::array<engine::Color, 2> _btn_image{engine::Color::From255(150, 150, 150),
                                            engine::Color::From255(255, 255, 255)};
    std::array<engine::Color, 2> _btn_text{engine::Color::From255(130, 0, 5),
                                           engine::Color::From255(255, 0, 0)};
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<Tutorial_Serifu_Manager> _tutorial_Serifu_Manager;
    engine::Ref<engine::GameObject> _canvas_serifu;

    // Set by the code.
    bool _btn_On = false;
    int _tyuto_cnt = 0;

    static void Methods(engine::MethodTable<Syakin_Manager>& table);
    void Start() override;

    void Syoki_set();
    void Btn_Hensai();
    void Btn_Exit();
    // The speaker box's answer: the next line of the first-visit talk, then the screen.
    void Message_End();
    // The payment message's answer: on to the chapter of this instalment.
    void Message_Exit(int btn);

  private:
    void syoki_start();
    void set_button(bool on);
};
