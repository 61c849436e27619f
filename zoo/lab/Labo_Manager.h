#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Hokanko_Manager;
class Setubi_Manager;

// The laboratory's navigation: open the ice storage, open the equipment screen, back to the zoo.
class Labo_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<Setubi_Manager> _setubi_Manager;
    engine::Ref<Hokanko_Manager> _hokanko_Manager;

    static void Methods(engine::MethodTable<Labo_Manager>& table);
    void Btn_Hokanko();
    void Btn_Siryou();
    void Btn_Exit();
};
