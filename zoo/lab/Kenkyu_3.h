#pragma once

#include "zoo/lab/Kenkyu_2.h"

// Another researcher at work, moving like the first one.
class Kenkyu_3 : public Kenkyu_2 {};
