#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Cregit_Manager;
class Character_Message_Manager;
class TansakuEria_Manager;
class Kyugo_Manager;
class Syakin_Manager;

// The zoo's main menu: exploring (through the area chooser, unless the ice storage is over its
// capacity), the laboratory, the rescue list, settings, the debt screen, the shop and the ending.
class BtnMenu_Manager : public engine::Component {
  public:
    // Set by the scene; a screen not in the scene is logged instead of opened.
    engine::Ref<Cregit_Manager> _cregit_Manager;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<TansakuEria_Manager> _tansakuEria_Manager;
    engine::Ref<Kyugo_Manager> _kyugo_Manager;
    engine::Ref<Syakin_Manager> _syakin_Manager;

    static void Methods(engine::MethodTable<BtnMenu_Manager>& table);

    void Btn_Tansaku();
    void Message_tansaku(int btn);
    void Btn_Labo();
    void Btn_Kyugo();
    void Btn_Cregit();
    void Btn_Syakin();
    void Btn_Shop();
    void Btn_Ending();
    void Message_Ending(int btn);

    // Whether the stored ice fits the storage of its level.
    static bool StorageFits();
};
