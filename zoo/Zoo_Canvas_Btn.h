#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Canvas_Scroll;

// One page button of the zoo map.
class Zoo_Canvas_Btn : public engine::Component {
  public:
    static constexpr int kSelected = 0;
    static constexpr int kNotSelected = 1;

    engine::Ref<Canvas_Scroll> _canvas_Scroll;
    engine::Ref<engine::Image> _image;
    std::array<std::string, 2> _sprite;   // 0 selected, 1 not selected
    engine::Ref<engine::Text> _text_nam;  // the page's caption, when the button has one
    int _nam = 0;                         // its page

    static void Methods(engine::MethodTable<Zoo_Canvas_Btn>& table);

    // Gives the button its page and caption: the main page reads "⌂", area pages their number.
    void Nam_Set(int nam);
    void Btn_Set();
};
