#include "zoo/Zoo_Canvas_Btn.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "zoo/Canvas_Scroll.h"

void Zoo_Canvas_Btn::Methods(engine::MethodTable<Zoo_Canvas_Btn>& table) {
    table.Bind("Btn_Set", &Zoo_Canvas_Btn::Btn_Set);
    table.Require("_text_nam", &Zoo_Canvas_Btn::_text_nam);
    table.Require("_canvas_Scroll", &Zoo_Canvas_Btn::_canvas_Scroll);
}

void Zoo_Canvas_Btn::Nam_Set(int nam) {
    _nam = nam;
    _text_nam->text = nam == 0 ? std::string("⌂") : std::to_string(nam);
}

void Zoo_Canvas_Btn::Btn_Set() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    _canvas_Scroll->Btn_Scroll(_nam);
}
