#pragma once

#include <stdexcept>

namespace com::quenby::loomcraft {

// A read of a key that the dictionary does not hold; there is no text of its own.
class KeyNotFoundException : public std::out_of_range {
  public:
    KeyNotFoundException() : std::out_of_range("key not found") {}
};

}  // namespace com::quenby::loomcraft
