#pragma once

#include "zoo/lab/Kenkyu_2.h"

// The restless researcher: the same three poses, but it leaves its rest pose after one-second
// steps, and it drives only its first animator.
class Kenkyu_4 : public Kenkyu_2 {
  public:
    Kenkyu_4();
};
