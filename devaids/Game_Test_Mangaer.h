#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The testers' cheat panel: buttons that jump the save record to useful states. It exists only in a
// test-mode run; otherwise it removes itself when its scene starts. The buttons write the record
// directly, past the coin counter and every screen; most leave the saving to the next scene change.
class Game_Test_Mangaer : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _test_btn_gloop;

    static void Methods(engine::MethodTable<Game_Test_Mangaer>& table);
    void Start() override;

    void Btn_OnOff();
    void Btn_Syokika();
    void Btn_MoneyGet();
    void Btn_Tyuto();
    void Btn_Stg();
    void Btn_Doubutu_Syutugen();
    void Btn_Doubutu_Syutugen_Lv(int nam);
    void Btn_Doubutu_Zero();
    void Btn_Kyugo(bool chk);
    void Btn_Kanojyo_False();
    void Btn_Gngo(int nam);
};
