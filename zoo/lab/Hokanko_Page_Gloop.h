#pragma once

#include "foundation/Page_Gloop.h"

// The storage's grid: one cell a stored piece of ice, by its position in the saved list.
class Hokanko_Page_Gloop : public Page_Gloop {
  public:
    bool _start_chk = false;

    void Start() override;
    void Btn_Put(int nam) override;
    // Refills the list once it has been set up.
    void Riset_Set();
};
