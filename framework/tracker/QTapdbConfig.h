#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace com::quenby::loomcraft {

// The tracker's settings from the package's "TapdbConf.json".
class QTapdbConfig {
  public:
    struct QConfigFile {
        std::string TapDB_Tracker_AppID;
        std::string TapDB_Tracker_ChannelID;
        std::string GameVersion_ID;
    };

    // An empty record (and the failure line) for text that is not a JSON object of these keys.
    static QConfigFile Load(std::string_view json);
    void ReadConfig(std::string_view json) { Config = Load(json); }

    QConfigFile Config;
};

void to_json(nlohmann::ordered_json& json, const QTapdbConfig::QConfigFile& config);
void from_json(const nlohmann::ordered_json& json, QTapdbConfig::QConfigFile& config);

}  // namespace com::quenby::loomcraft
