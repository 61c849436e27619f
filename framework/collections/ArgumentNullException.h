#pragma once

#include <string>

#include "framework/collections/ArgumentException.h"

namespace com::quenby::loomcraft {

// An argument that must be present was absent (an empty optional, a null pointer, an empty any).
class ArgumentNullException : public ArgumentException {
  public:
    explicit ArgumentNullException(std::string paramName) : ArgumentException({}, std::move(paramName)) {}
};

}  // namespace com::quenby::loomcraft
