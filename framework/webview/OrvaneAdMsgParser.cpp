/*
 * Turns a recommender reply, JSON or the older HTML, into a WebAdInfo. Neither form reports an
 * error to the caller: a reply that is too long or does not match gives a record without games,
 * which the panel treats as a failed load. The HTML form is read in one forward pass with plain
 * searches.
 */
#include "framework/webview/OrvaneAdMsgParser.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "framework/FrameworkUtils.h"
#include "framework/bridge/GameConsts.h"

namespace com::quenby::loomcraft::webview {
namespace {

bool TooLong(std::string_view msg) {
    if (msg.size() <= OrvaneAdMsgParser::kMaxMessageBytes) return false;
    engine::Log::Error("[OrvaneAdMsgParser]the list is too long to read");
    return true;
}

// What lies between `open` and the first `close` after it, searched from `from`; `end` is set past
// the close.
std::optional<std::string_view> Between(std::string_view text, std::string_view open, std::string_view close,
                                        std::size_t from = 0, std::size_t* end = nullptr) {
    const std::size_t start = text.find(open, from);
    if (start == std::string_view::npos) return std::nullopt;
    // The search for the close starts after the open, so the quote that ends href=" is not taken
    // for the closing one.
    const std::size_t inner = start + open.size();
    const std::size_t stop = text.find(close, inner);
    if (stop == std::string_view::npos) return std::nullopt;
    if (end) *end = stop + close.size();
    return text.substr(inner, stop - inner);
}

}  // namespace

WebAdInfo OrvaneAdMsgParser::ParseJson(std::string_view msg) {
    if (TooLong(msg) || !msg.starts_with('{')) return {};
    return FrameworkUtils::JsonDeserialize<WebAdInfo>(msg).value_or(WebAdInfo{});
}

WebAdInfo OrvaneAdMsgParser::ParseHtml(std::string_view msg) {
    WebAdInfo info;
    if (TooLong(msg)) return info;
    std::string text(msg);
    // Lets a tag broken across lines match: a line break between the picture's closing quote and
    // ">" would otherwise hide the "\">" searched for below.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    std::string_view site = GameConsts::PARTNER_SITE_ROOT;
    // The picture's path brings its own leading slash, so the site must not end in one.
    while (site.ends_with('/'))
        site.remove_suffix(1);
    std::size_t at = 0;
    while (info.Items.size() < WebAdInfo::kMaxItems) {
        // "<a " up to the first ">" is the anchor's attributes, then everything up to "</a>".
        const std::size_t anchor = text.find("<a ", at);
        if (anchor == std::string::npos) break;
        const std::size_t attributesEnd = text.find('>', anchor + 3);
        if (attributesEnd == std::string::npos) break;
        const std::size_t close = text.find("</a>", attributesEnd + 1);
        if (close == std::string::npos) break;
        const std::string_view whole(text);
        const std::string_view attributes = whole.substr(anchor + 3, attributesEnd - anchor - 3);
        const std::string_view inner = whole.substr(attributesEnd + 1, close - attributesEnd - 1);
        // Moved on before the checks, so a skipped anchor is not read again.
        at = close + 4;
        const auto link = Between(attributes, "href=\"", "\"");
        const auto picture = Between(inner, "src=\"", "\">");
        // An anchor without both parts is passed over and does not count towards kMaxItems.
        if (!link || !picture || link->empty() || picture->empty()) continue;
        info.Items.push_back({std::string(*link), std::string(site) + std::string(*picture)});
    }
    return info;
}

}  // namespace com::quenby::loomcraft::webview
