#include "zoo/Kyugo_Page_Gloop.h"

#include <numeric>

#include "foundation/Stage_Date.h"

void Kyugo_Page_Gloop::Start() {
    Start_Set();
    my_list.resize(My_Date_Constants::Stage_Date::Kyugo_List.size());
    std::iota(my_list.begin(), my_list.end(), 0);
    Btn_Put(0);
}

void Kyugo_Page_Gloop::Btn_Put(int /*nam*/) {
    // Before the list has started there are no cells to fill; its start fills them.
    if (_page.empty()) return;
    reset_Set(my_list, 0);
}
