#pragma once

#include "zoo/lab/Kenkyu_Base.h"

// A researcher who waves now and then: waving (1) and standing still (0), three seconds a step.
class Kenkyu_1 : public Kenkyu_Base {
  public:
    static void Methods(engine::MethodTable<Kenkyu_1>& table);
    Kenkyu_1();
    void anime_hura() { Enter(0); }
    void anime_stop() { Enter(1); }
};
