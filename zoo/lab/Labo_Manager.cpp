/*
 * Answers the laboratory's three navigation buttons: each press plays the shared sound first, then
 * opens a screen through its manager's Syoki_Set or changes to the zoo scene.
 */
#include "zoo/lab/Labo_Manager.h"

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/DateManager.h"
#include "zoo/lab/Hokanko_Manager.h"
#include "zoo/lab/Labo_Btn_Sound.h"
#include "zoo/lab/Setubi_Manager.h"

void Labo_Manager::Methods(engine::MethodTable<Labo_Manager>& table) {
    table.Bind("Btn_Hokanko", &Labo_Manager::Btn_Hokanko);
    table.Bind("Btn_Siryou", &Labo_Manager::Btn_Siryou);
    table.Bind("Btn_Exit", &Labo_Manager::Btn_Exit);
    // Both screens are called without a null test, so the scene has to set them.
    table.Require("_hokanko_Manager", &Labo_Manager::_hokanko_Manager);
    table.Require("_setubi_Manager", &Labo_Manager::_setubi_Manager);
}

void Labo_Manager::Btn_Hokanko() {
    Labo_Btn_Sound();
    _hokanko_Manager->Syoki_Set();
}

void Labo_Manager::Btn_Siryou() {
    Labo_Btn_Sound();
    _setubi_Manager->Syoki_Set();
}

void Labo_Manager::Btn_Exit() {
    Labo_Btn_Sound();
    DateManager::ScreenChange(SceneIndex::Zoo);
}
