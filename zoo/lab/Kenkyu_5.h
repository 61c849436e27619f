#pragma once

#include "zoo/lab/Kenkyu_1.h"

// The second waving researcher, moving like the first.
class Kenkyu_5 : public Kenkyu_1 {};
