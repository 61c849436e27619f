#pragma once

#include <stdexcept>
#include <string>

namespace com::quenby::loomcraft {

// An operation that a read-only view or a one-way enumeration never offers. The text may be empty.
class NotSupportedException : public std::logic_error {
  public:
    explicit NotSupportedException(const std::string& message = {}) : std::logic_error(message) {}

    std::string Message() const { return what(); }
};

}  // namespace com::quenby::loomcraft
