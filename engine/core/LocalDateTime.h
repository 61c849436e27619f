#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "YYYY-MM-DDTHH:MM:SS" (local time, no zone) to and from clock ticks (100 ns since year 1).
class LocalDateTime {
  public:
    // Null for anything that is not a real date and time in that exact form.
    static std::optional<std::int64_t> Parse(std::string_view text);
    static std::string Format(std::int64_t ticks);
};

}  // namespace engine
