#pragma once

#include <stdexcept>
#include <string>

namespace com::quenby::loomcraft {

// A stored table that cannot be used as it stands: its arrays disagree, an index points outside them
// or a chain loops. The holder logs it and starts from an empty collection instead.
class CorruptTableException : public std::runtime_error {
  public:
    explicit CorruptTableException(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace com::quenby::loomcraft
