#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace com::quenby::loomcraft::webview {

// The partner endpoint's reply: its pacing values (decimal integers in strings) and the games it
// recommends. A member the reply lacks keeps its default. The recommender panel knows it as
// SimpleWebview::WebAdInfo.
struct WebAdInfo {
    // What one reply may hold: a longer list is cut (with a log line); a longer text makes the
    // reply unreadable.
    static constexpr std::size_t kMaxItems = 32;
    static constexpr std::size_t kMaxTextBytes = 2048;

    struct AdItem {
        std::string Link;
        std::string Image;
        bool operator==(const AdItem&) const = default;
    };

    std::vector<AdItem> Items;
    std::string Layout = "layout_normal";
    std::string cfg_show_rate = "0";
    std::string inst_interval = "0";
};

void to_json(nlohmann::ordered_json& json, const WebAdInfo::AdItem& item);
void from_json(const nlohmann::ordered_json& json, WebAdInfo::AdItem& item);
void to_json(nlohmann::ordered_json& json, const WebAdInfo& info);
void from_json(const nlohmann::ordered_json& json, WebAdInfo& info);

}  // namespace com::quenby::loomcraft::webview
