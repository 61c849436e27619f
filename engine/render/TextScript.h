#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The writing systems our three languages need; each gets a font of its own. Neutral characters
// (spaces, digits, ASCII punctuation) take the script of the text around them.
enum class Script { Latin, Han, Thai, Neutral };

struct CodePoint {
    char32_t value = 0;
    std::size_t begin = 0;  // byte offsets into the (cleaned) UTF-8 text
    std::size_t end = 0;
};

class TextScript {
  public:
    static Script Of(char32_t c);
    static bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }
    // Marks and dependent vowels that belong to the character before them: never split from it.
    static bool JoinsPrevious(char32_t c);
    // Thai vowels written before the consonant they follow in speech: they stay with the next one.
    static bool JoinsNext(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }
    // Punctuation that must not begin a line.
    static bool IsClosingPunctuation(char32_t c);
    // Brackets, ASCII and full-width, whose contents stay on one line.
    static bool IsOpeningBracket(char32_t c);
    static bool IsClosingBracket(char32_t c);
    // Punctuation that ends a phrase: a line ends well after it ("，", "。", ",", "!" ...).
    static bool EndsPhrase(char32_t c);
    // ISO 15924 tag for the shaper.
    static const char* Tag(Script script);

    // Decodes UTF-8; malformed bytes become U+FFFD so that nothing downstream sees broken text.
    // The cleaned text is written to `cleaned` and the offsets refer to it.
    static std::vector<CodePoint> Decode(std::string_view utf8, std::string& cleaned);
};

}  // namespace engine
