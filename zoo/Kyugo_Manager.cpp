/*
 * Shows and hides the rescue list's canvases, starting with them hidden. Opening the list also
 * refills it at the end of that frame; the panel for one person is switched apart, by the row that
 * has filled it.
 */
#include "zoo/Kyugo_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "zoo/Kyugo_Page_Gloop.h"

void Kyugo_Manager::Methods(engine::MethodTable<Kyugo_Manager>& table) {
    table.Bind("Hyouji_Main_OnOff", &Kyugo_Manager::Hyouji_Main_OnOff);
    table.Bind("Hyouji_Up_OnOff", &Kyugo_Manager::Hyouji_Up_OnOff);
    table.Require("_canvas_Kyugo", &Kyugo_Manager::_canvas_Kyugo);
    table.Require("_canvas_Main", &Kyugo_Manager::_canvas_Main);
    table.Require("_canvas_Up", &Kyugo_Manager::_canvas_Up);
    table.Require("_kyugo_Page_Gloop", &Kyugo_Manager::_kyugo_Page_Gloop);
}

void Kyugo_Manager::Start() {
    _canvas_Kyugo->SetActive(false);
    _canvas_Main->SetActive(false);
    _canvas_Up->SetActive(false);
}

void Kyugo_Manager::Hyouji_Main_OnOff(bool chk) {
    _canvas_Kyugo->SetActive(chk);
    _canvas_Main->SetActive(chk);
    if (chk) StartCoroutine(list_refill());
}

engine::Routine Kyugo_Manager::list_refill() {
    // The list's cells lay themselves out in the frame they are shown.
    co_await engine::WaitForEndOfFrame();
    // The number is not used by Btn_Put, and before the list has started the call does nothing, as
    // its own start fills it.
    _kyugo_Page_Gloop->Btn_Put(0);
}

void Kyugo_Manager::Hyouji_Up_OnOff(bool chk) {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    _canvas_Up->SetActive(chk);
}
