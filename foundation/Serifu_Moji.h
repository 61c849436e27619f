#pragma once

#include <string>
#include <string_view>
#include <vector>

// A line cut into the characters the speaker boxes type one at a time (whole UTF-8 sequences, so
// Chinese and Thai never show half a character).
std::vector<std::string> Serifu_Moji(std::string_view line);
