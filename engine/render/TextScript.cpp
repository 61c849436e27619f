/*
 * Sorts single code points into scripts and break classes by Unicode range, and turns UTF-8 into
 * code points with byte offsets. Decode reads the input through DecodeOne and writes each value
 * back through AppendUtf8, so the offsets fit the cleaned copy and not the input. The classifiers
 * keep no state and see one character at a time; looking at neighbours is the caller's part.
 */
#include "engine/render/TextScript.h"

#include <array>

namespace engine {

namespace {

// Does not check `c`: Decode passes just what DecodeOne accepted, or U+FFFD. U+0E01 takes the
// three-byte branch and becomes E0 B8 81.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One code point from `s` at `i`; returns bytes consumed (0 when malformed).
std::size_t DecodeOne(std::string_view s, std::size_t i, char32_t& out) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads length - 1 bytes past the lead.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // `minimum` rejects overlong forms: C0 AF decodes to 0x2F, below 0x80. Surrogates are refused
    // too, so each accepted value has one encoding.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

}  // namespace

Script TextScript::Of(char32_t c) {
    if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
    // Wider than Chinese characters: kana, Hangul and full-width forms count as Han, so a
    // full-width digit is Han while an ASCII digit is Neutral.
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF)) {
        return Script::Han;
    }
    if (c < 0x80) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return letter ? Script::Latin : Script::Neutral;
    }
    if (c >= 0x2000 && c <= 0x206F) return Script::Neutral;  // general punctuation
    if (c >= 0x0300 && c <= 0x036F) return Script::Neutral;  // combining accents follow their letter
    return Script::Latin;
}

bool TextScript::JoinsPrevious(char32_t c) {
    if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E)) return true;
    // These vowels take up width of their own, unlike the marks above, but still may not be parted
    // from their consonant.
    if (c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45) return true;
    if (c >= 0x0300 && c <= 0x036F) return true;
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

bool TextScript::IsClosingPunctuation(char32_t c) {
    // Keep the size equal to the number of entries: a larger one pads with zeros, and U+0000 would
    // then match.
    static constexpr std::array<char32_t, 22> kClosing = {
        ',',    '.',    '!',    '?',    ':',    ';',    ')',    ']',    '}',    0x3001, 0x3002,
        0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B, 0xFF09, 0x300D, 0x300F, 0x3011, 0x2026};
    for (char32_t closing : kClosing) {
        if (c == closing) return true;
    }
    return false;
}

bool TextScript::IsOpeningBracket(char32_t c) {
    return c == '(' || c == '[' || c == '{' || c == 0xFF08 || c == 0x300C || c == 0x300E || c == 0x3010;
}

bool TextScript::IsClosingBracket(char32_t c) {
    return c == ')' || c == ']' || c == '}' || c == 0xFF09 || c == 0x300D || c == 0x300F || c == 0x3011;
}

bool TextScript::EndsPhrase(char32_t c) {
    // Not the ASCII comma and full stop: "1,500" and "No.01" are one word.
    return IsClosingPunctuation(c) && !IsClosingBracket(c) && c != '.' && c != ',';
}

const char* TextScript::Tag(Script script) {
    switch (script) {
        case Script::Han:
            return "Hani";
        case Script::Thai:
            return "Thai";
        case Script::Latin:
        case Script::Neutral:
            break;
    }
    return "Latn";
}

std::vector<CodePoint> TextScript::Decode(std::string_view utf8, std::string& cleaned) {
    std::vector<CodePoint> points;
    // `utf8` must not be a view of `cleaned`, which is emptied here before the input is read.
    cleaned.clear();
    cleaned.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t value = 0;
        std::size_t used = DecodeOne(utf8, i, value);
        if (used == 0) {
            // Only one byte is skipped, so a cut-off E0 B8 at the end gives two U+FFFD and six
            // cleaned bytes; `cleaned` can outgrow the input.
            value = 0xFFFD;
            used = 1;
        }
        CodePoint point{value, cleaned.size(), 0};
        AppendUtf8(cleaned, value);
        point.end = cleaned.size();
        points.push_back(point);
        i += used;
    }
    return points;
}

}  // namespace engine
