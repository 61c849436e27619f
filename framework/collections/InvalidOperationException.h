#pragma once

#include <stdexcept>
#include <string>

namespace com::quenby::loomcraft {

// An operation that the object's present state does not allow (a stale enumerator, say).
class InvalidOperationException : public std::logic_error {
  public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}

    std::string Message() const { return what(); }
};

}  // namespace com::quenby::loomcraft
