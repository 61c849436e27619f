/*
 * Shows and hides the rescue list's canvases and, separately, the panel for one person. Opening
 * the list also starts a coroutine that waits for the end of the frame and then has the rows put
 * in again, while closing only hides the canvases.
 */
#include "zoo/Kyugo_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "zoo/Kyugo_Page_Gloop.h"

void Kyugo_Manager::Methods(engine::MethodTable<Kyugo_Manager>& table) {
    table.Bind("Hyouji_Main_OnOff", &Kyugo_Manager::Hyouji_Main_OnOff);
    table.Bind("Hyouji_Up_OnOff", &Kyugo_Manager::Hyouji_Up_OnOff);
}

void Kyugo_Manager::Start() {
    if (engine::GameObject* screen = _canvas_Kyugo.get()) screen->SetActive(false);
    if (engine::GameObject* main = _canvas_Main.get()) main->SetActive(false);
    if (engine::GameObject* up = _canvas_Up.get()) up->SetActive(false);
}

void Kyugo_Manager::Hyouji_Main_OnOff(bool chk) {
    if (engine::GameObject* screen = _canvas_Kyugo.get()) screen->SetActive(chk);
    if (engine::GameObject* main = _canvas_Main.get()) main->SetActive(chk);
    // Comes after the canvases are switched on, so that the refill at the end of the frame finds
    // the list shown.
    if (chk) StartCoroutine(list_refill());
}

engine::Routine Kyugo_Manager::list_refill() {
    // The list's cells lay themselves out in the frame they are shown.
    co_await engine::WaitForEndOfFrame();
    if (Kyugo_Page_Gloop* list = _kyugo_Page_Gloop.get()) list->Btn_Put(0);
}

void Kyugo_Manager::Hyouji_Up_OnOff(bool chk) {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    if (engine::GameObject* up = _canvas_Up.get()) up->SetActive(chk);
}
