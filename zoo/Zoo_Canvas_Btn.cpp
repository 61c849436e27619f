/*
 * Stores one page number that serves both as the button's caption and as the target handed to
 * Canvas_Scroll on a tap; without a scroller a tap only sounds and logs.
 */
#include "zoo/Zoo_Canvas_Btn.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "zoo/Canvas_Scroll.h"

void Zoo_Canvas_Btn::Methods(engine::MethodTable<Zoo_Canvas_Btn>& table) {
    table.Bind("Btn_Set", &Zoo_Canvas_Btn::Btn_Set);
}

void Zoo_Canvas_Btn::Nam_Set(int nam) {
    _nam = nam;
    if (_text_nam) _text_nam->text = nam == 0 ? std::string("⌂") : std::to_string(nam);
}

void Zoo_Canvas_Btn::Btn_Set() {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    if (_canvas_Scroll) _canvas_Scroll->Btn_Scroll(_nam);
}
