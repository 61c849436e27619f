#pragma once

#include <stdexcept>
#include <string>

namespace com::quenby::loomcraft {

// Misuse of a collection by its caller: a bad argument. Message() is the exact error text (empty when
// the error kind says it all); ParamName() names the argument at fault (empty when none is named).
class ArgumentException : public std::invalid_argument {
  public:
    explicit ArgumentException(std::string message, std::string paramName = {})
        : std::invalid_argument(Describe(message, paramName)),
          message_(std::move(message)),
          paramName_(std::move(paramName)) {}

    const std::string& Message() const { return message_; }
    const std::string& ParamName() const { return paramName_; }

  private:
    static std::string Describe(const std::string& message, const std::string& paramName) {
        if (paramName.empty()) return message;
        if (message.empty()) return "bad argument: " + paramName;
        return message + " (" + paramName + ")";
    }

    std::string message_;
    std::string paramName_;
};

}  // namespace com::quenby::loomcraft
