#pragma once

#include <string>

#include "devaids/Test_UI_Scroll_Date.h"
#include "engine/core/Ref.h"
#include "foundation/Page_Gloop.h"

// A recycling list to try the cell pool with; it shows no items of its own.
class Test_Page_Gloop : public Page_Gloop {
  public:
    std::string _date_setumei_start = "↓設定箇所はじめ□□□";
    engine::Ref<Test_UI_Scroll_Date> _test_UI_Scroll_Date;
    std::string _date_setumei_end = "↑設定箇所おわり□□□";

    void Start() override;
    void Btn_Put(int nam) override;
};
