#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/MessageWindow.h"

// Tries the built dialogs: one with two buttons that stays until answered, and toasts that go after
// two seconds.
class Test_Window : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _my_Canvas;
    std::string _masage_haikei;
    std::string _btn_haikei;
    std::string _font;
    engine::Ref<engine::GameObject> _mesageWindow;
    engine::Ref<MessageWindow> _mesageScript;

    static void Methods(engine::MethodTable<Test_Window>& table);
    void Start() override;

    void Btn1();
    void Massage_Btn_Down(int nam);
    void Btn2();
    void Btn3();

  private:
    engine::Routine massage(std::string moji);
};
