#pragma once

#include <stdexcept>

namespace com::quenby::loomcraft {

// A write to a place outside its destination, refused before it happens.
class IndexOutOfRangeException : public std::out_of_range {
  public:
    IndexOutOfRangeException() : std::out_of_range("index out of range") {}
};

}  // namespace com::quenby::loomcraft
