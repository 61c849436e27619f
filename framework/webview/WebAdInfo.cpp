/*
 * Converts the endpoint's reply between JSON and WebAdInfo and enforces its limits on reading.
 * Extra items are dropped with a warning, while a wrong shape or an overlong text throws, which
 * gives up the whole reply and not just the item at fault.
 */
#include "framework/webview/WebAdInfo.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/FrameworkUtils.h"

namespace com::quenby::loomcraft::webview {
namespace {

// The limit is in bytes, not characters, and inclusive: 2048 bytes pass, 2049 throw.
void ReadText(const nlohmann::ordered_json& json, const char* name, std::string& field) {
    FrameworkUtils::ReadMember(json, name, field);
    if (field.size() > WebAdInfo::kMaxTextBytes)
        throw std::length_error(
            fmt::format("\"{}\" is longer than {} bytes", name, WebAdInfo::kMaxTextBytes));
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const WebAdInfo::AdItem& item) {
    json = {{"Link", item.Link}, {"Image", item.Image}};
}

void from_json(const nlohmann::ordered_json& json, WebAdInfo::AdItem& item) {
    ReadText(json, "Link", item.Link);
    ReadText(json, "Image", item.Image);
}

void to_json(nlohmann::ordered_json& json, const WebAdInfo& info) {
    json = {{"Items", info.Items},
            {"Layout", info.Layout},
            {"cfg_show_rate", info.cfg_show_rate},
            {"inst_interval", info.inst_interval}};
}

void from_json(const nlohmann::ordered_json& json, WebAdInfo& info) {
    if (!json.is_object()) throw std::invalid_argument("the reply is not a JSON object");
    const auto items = json.find("Items");
    if (items != json.end()) {
        if (!items->is_array()) throw std::invalid_argument("\"Items\" is not a list");
        // Cleared only when the reply has "Items"; without it the record keeps the list it had.
        info.Items.clear();
        for (const auto& item : *items) {
            // Checked before converting, so entries past the 32nd are not looked at and cannot
            // make the reply fail.
            if (info.Items.size() == WebAdInfo::kMaxItems) {
                engine::Log::Warning(fmt::format("[WebAdInfo]only the first {} of {} items are kept",
                                                 WebAdInfo::kMaxItems, items->size()));
                break;
            }
            info.Items.push_back(item.get<WebAdInfo::AdItem>());
        }
    }
    ReadText(json, "Layout", info.Layout);
    ReadText(json, "cfg_show_rate", info.cfg_show_rate);
    ReadText(json, "inst_interval", info.inst_interval);
}

}  // namespace com::quenby::loomcraft::webview
