/*
 * Decodes the line and cuts the decoder's cleaned text at each code point's begin and end; those
 * offsets index cleaned, not line.
 */
#include "foundation/Serifu_Moji.h"

#include "engine/render/TextScript.h"

std::vector<std::string> Serifu_Moji(std::string_view line) {
    std::string cleaned;
    const std::vector<engine::CodePoint> points = engine::TextScript::Decode(line, cleaned);
    std::vector<std::string> characters;
    characters.reserve(points.size());
    for (const engine::CodePoint& point : points)
        characters.push_back(cleaned.substr(point.begin, point.end - point.begin));
    return characters;
}
