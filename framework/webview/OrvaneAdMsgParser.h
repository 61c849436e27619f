#pragma once

#include <string>
#include <string_view>

#include "framework/webview/WebAdInfo.h"

namespace com::quenby::loomcraft::webview {

// Reads the recommender's list: the endpoint's JSON, or the older HTML form of one link and picture
// a game (`<a href="link"><img src="path"></a>`, the picture's path on the partner's site).
class OrvaneAdMsgParser {
  public:
    // The HTML form's three patterns, kept for anyone reading a reply by hand; the parser below
    // matches them without backtracking.
    static constexpr std::string_view partten = "<a (?<link>.*?)>(?<imgur>.*?)</a>";
    static constexpr std::string_view parttenLink = "href=\"(?<link>.*?)\"";
    static constexpr std::string_view parttenImgur = "src=\"(?<imgur>.*?)\">";

    // A text longer than a reply may be is not read.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    // The record of a text that starts with "{"; the defaults (no games) otherwise.
    static WebAdInfo ParseJson(std::string_view msg);
    static WebAdInfo ParseHtml(std::string_view msg);
};

}  // namespace com::quenby::loomcraft::webview
