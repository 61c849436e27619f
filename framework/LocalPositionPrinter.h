#pragma once

#include "engine/core/Component.h"

namespace com::quenby::loomcraft {

// Placed on objects in the framework's scenes; it does nothing at run time.
class LocalPositionPrinter : public engine::Component {};

}  // namespace com::quenby::loomcraft
