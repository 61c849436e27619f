#pragma once

#include "engine/core/Component.h"

// A title-screen stub of the test scenes: music, a sound and the road into the stage.
class Test_Title : public engine::Component {
  public:
    static void Methods(engine::MethodTable<Test_Title>& table);
    void Btn_Review();
    void Btn_BGM_Start();
    void Btn_Bgm_Stop();
    void Btn_Snd();
};
