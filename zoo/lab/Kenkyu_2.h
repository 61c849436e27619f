#pragma once

#include "zoo/lab/Kenkyu_Base.h"

// A researcher at work through three poses, 0 then 2 then 1 and back to 0, lingering in each for
// a random number of three-second steps.
class Kenkyu_2 : public Kenkyu_Base {
  public:
    static void Methods(engine::MethodTable<Kenkyu_2>& table);
    Kenkyu_2();
    void anime_1() { Enter(0); }
    void anime_2() { Enter(1); }
    void anime_3() { Enter(2); }

  protected:
    Kenkyu_2(std::span<const State> states, float firstDelay, std::size_t animators);
};
