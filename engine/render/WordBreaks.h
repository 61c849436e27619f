#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Where Thai, written without spaces between its words, may end a line: the word boundaries of
// ICU's dictionary line breaker. Offsets are bytes into the UTF-8 text, neither 0 nor its end. Empty
// when the breaker is not available; the layout then breaks between clusters as before.
class WordBreaks {
  public:
    static std::vector<std::size_t> Thai(std::string_view utf8);
};

}  // namespace engine
