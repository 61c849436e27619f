#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Kyugo_Page_Gloop;

// The rescue list: the 21 people of the capsules, rescued or still to be found, and the panel
// with one person's picture, name and line (or where to look for them).
class Kyugo_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _canvas_Kyugo;
    engine::Ref<engine::GameObject> _canvas_Main;
    engine::Ref<engine::GameObject> _canvas_Up;
    engine::Ref<Kyugo_Page_Gloop> _kyugo_Page_Gloop;

    static void Methods(engine::MethodTable<Kyugo_Manager>& table);
    void Start() override;

    void Hyouji_Main_OnOff(bool chk);
    void Hyouji_Up_OnOff(bool chk);

  private:
    engine::Routine list_refill();
};
