/*
 * Switches one overlay object on and off; it starts hidden, and showing it also starts the timer
 * that hides it again.
 */
#include "stage/Ad_Serifu_Mangaer.h"

#include "engine/core/GameObject.h"

void Ad_Serifu_Mangaer::Methods(engine::MethodTable<Ad_Serifu_Mangaer>& table) {
    table.Bind("Serifu_Set_False", &Ad_Serifu_Mangaer::Serifu_Set_False);
    table.Require("_canvas", &Ad_Serifu_Mangaer::_canvas);
}

void Ad_Serifu_Mangaer::Start() {
    Show(false);
}

void Ad_Serifu_Mangaer::Serifu_Set_True() {
    Show(true);
    // The text must match the name bound in Methods.
    Invoke("Serifu_Set_False", kShowSeconds);
}

void Ad_Serifu_Mangaer::Serifu_Set_False() {
    Show(false);
}

void Ad_Serifu_Mangaer::Show(bool visible) {
    _canvas->SetActive(visible);
}
