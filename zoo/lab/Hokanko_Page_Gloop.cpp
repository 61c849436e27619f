/*
 * Hands the grid the positions of the saved ice, not the pieces themselves: three stored pieces
 * give the items 0, 1, 2.
 */
#include "zoo/lab/Hokanko_Page_Gloop.h"

#include <numeric>
#include <vector>

#include "foundation/SaveData.h"

void Hokanko_Page_Gloop::Start() {
    Start_Set();
    Btn_Put(0);
    _start_chk = true;
}

void Hokanko_Page_Gloop::Btn_Put(int /*nam*/) {
    std::vector<int> items(SaveData::Instance().Mirelund_Box.size());
    std::iota(items.begin(), items.end(), 0);
    reset_Set(items, 0);
}

void Hokanko_Page_Gloop::Riset_Set() {
    if (_start_chk) Btn_Put(0);
}
