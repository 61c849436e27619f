#include "framework/tracker/QTapdbConfig.h"

#include "engine/core/Log.h"
#include "framework/FrameworkUtils.h"

namespace com::quenby::loomcraft {
QTapdbConfig::QConfigFile QTapdbConfig::Load(std::string_view json) {
    if (json.find('{') != std::string_view::npos && json.find('}') != std::string_view::npos) {
        // Text with braces that still is no readable record counts as a failed load, so the
        // tracker starts with empty settings rather than stopping half way.
        if (auto config = FrameworkUtils::JsonDeserialize<QConfigFile>(json)) {
            engine::Log::Info("Load QConfigFile... ok");
            return *config;
        }
    }
    engine::Log::Info("Load QConfigFile... failed");
    return {};
}

void to_json(nlohmann::ordered_json& json, const QTapdbConfig::QConfigFile& config) {
    json = {{"TapDB_Tracker_AppID", config.TapDB_Tracker_AppID},
            {"TapDB_Tracker_ChannelID", config.TapDB_Tracker_ChannelID},
            {"GameVersion_ID", config.GameVersion_ID}};
}

void from_json(const nlohmann::ordered_json& json, QTapdbConfig::QConfigFile& config) {
    if (!json.is_object()) throw std::invalid_argument("the tracker settings are not a JSON object");
    FrameworkUtils::ReadMember(json, "TapDB_Tracker_AppID", config.TapDB_Tracker_AppID);
    FrameworkUtils::ReadMember(json, "TapDB_Tracker_ChannelID", config.TapDB_Tracker_ChannelID);
    FrameworkUtils::ReadMember(json, "GameVersion_ID", config.GameVersion_ID);
}

}  // namespace com::quenby::loomcraft
