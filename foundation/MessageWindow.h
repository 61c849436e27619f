#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// A dialog built at run time under a canvas: a dimming layer, a panel sized to the text, the text
// and a row of equal buttons. A touch-down on a button answers its dialog's caller by method name
// with the button's index; the dialog stays until its caller removes it.
class MessageWindow : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _canvas;
    std::string _sprite_haikei;  // panel picture, 9-sliced; empty: a plain panel
    int _font_size = 25;
    std::string _font_name;
    engine::Ref<engine::GameObject> _call_obj;
    int _moji_cnt_max = 1;
    engine::Vector2 _font_wh;
    int _width_max = 500;
    int _yohaku = 50;
    engine::Color _font_color = engine::Color::black();
    engine::Vector2 _size;
    engine::Ref<engine::GameObject> _toumei_haikei;
    int _btn_font_size = 30;
    std::string _btn_sprite_haikei;
    int _btn_yohaku = 10;
    engine::Color _btn_font_color = engine::Color::white();
    float _btn_height = 80.0f;
    engine::Vector2 _btn_size;
    bool _btn_bestFit = false;
    std::string _message_funtion;

    static void Methods(engine::MethodTable<MessageWindow>& table);

    void MassageWindow_Syoki(engine::GameObject* my_canvas, std::string haikei, float r, float g, float b,
                             float a, std::string my_font, std::string btn_haikei, float btn_r, float btn_g,
                             float btn_b, float btn_a);
    // basyo: 0 upper left, 1 middle centre, 2 middle right. No labels at all (nullopt) builds a
    // dialog without buttons; an empty list keeps the button layout without buttons. Null when
    // there is no canvas to build on.
    engine::GameObject* MassageWindow_Put(std::string message_funtion, const std::string& masage_text,
                                          int basyo, engine::GameObject* call_obj, float obj_Y,
                                          const std::optional<std::vector<std::string>>& btn_moji);

    void Set_toumei_haikei(float r, float g, float b, float a);
    void Set_toumei_haikei_Destroy();
    void Set_width_max(int width) { _width_max = width; }
    void Set_yohaku(int margin) { _yohaku = margin; }
    void Set_font_color(float r, float g, float b, float a) { _font_color = {r, g, b, a}; }
    void Set_font_size(int size) { _font_size = size; }
    void Set_btn_font_size(int size) { _btn_font_size = size; }
    void Set_btn_yohaku(int margin) { _btn_yohaku = margin; }
    void Set_btn_bestFit() { _btn_bestFit = true; }

    // A button of the dialog built last, by its object name "Btn_<index>".
    void btn_Down(std::string obj_name);

    // Width of one of k buttons in a row, and the centre of button i, for a row centred on 0.
    static float ButtonWidth(int width_max, int k);
    static float ButtonX(float width, int k, int i);

  private:
    void MeasureFont();
    engine::Vector2 TextArea(const std::string& text) const;
    void AddButtons(engine::GameObject* group, const std::vector<std::string>& btn_moji,
                    const engine::Ref<engine::GameObject>& caller, const std::string& method);
    static void Answer(const engine::Ref<engine::GameObject>& caller, const std::string& method,
                       std::string_view obj_name);
};
