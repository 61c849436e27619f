#pragma once

#include <functional>

namespace com::quenby::loomcraft {

// What an ad request runs when its ad ends; may be empty.
using Action = std::function<void()>;

}  // namespace com::quenby::loomcraft
