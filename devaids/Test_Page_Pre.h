#pragma once

#include <vector>

#include "devaids/Test_UI_Scroll_Date.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// One cell of the test list: its number and its price.
class Test_Page_Pre : public engine::Component {
  public:
    engine::Ref<engine::Text> _text_No;
    engine::Ref<engine::Text> _text_Money;
    engine::Ref<Test_UI_Scroll_Date> _test_UI_Scroll_Date;
    int _nam = 0;

    static void Methods(engine::MethodTable<Test_Page_Pre>& table);
    void Message_Syoki_Set(std::vector<int> send);
    void Btn_Ok();
};
