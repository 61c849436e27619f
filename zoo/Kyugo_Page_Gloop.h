#pragma once

#include <vector>

#include "foundation/Page_Gloop.h"

// The rescue list's rows: one a person, in the fixed order of the rescue table.
class Kyugo_Page_Gloop : public Page_Gloop {
  public:
    std::vector<int> my_list;  // the row indices

    void Start() override;
    void Btn_Put(int nam) override;
};
