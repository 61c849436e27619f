#pragma once

#include <cstdint>
#include <string>

#include "framework/collections/ArgumentException.h"

namespace com::quenby::loomcraft {

// An index outside the range an operation accepts; carries the offending value for the report.
class ArgumentOutOfRangeException : public ArgumentException {
  public:
    ArgumentOutOfRangeException(std::string paramName, std::int64_t actualValue, std::string message)
        : ArgumentException(std::move(message), std::move(paramName)), actualValue_(actualValue) {}

    std::int64_t ActualValue() const { return actualValue_; }

  private:
    std::int64_t actualValue_;
};

}  // namespace com::quenby::loomcraft
