#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace com::quenby::loomcraft {

// The ad configuration asset "LCAdConfigData": which network serves each ad kind, and the ad ids
// of the text asset "AndroidConfig/LCADLocalData". The asset is a JSON object whose platform fields
// hold a member name ("LCADSDK") or its number.
class ScriptableLCADConfig {
  public:
    enum class E_AndroidAdPlatform { NONE = 0, LCADSDK = 1 };
    enum class E_IOSAdPlatform { NONE = 0, MOBGI = 2 };

    struct GameADIDItem {
        std::string Key;
        std::string Value;
    };

    static constexpr std::string_view kAssetName = "LCAdConfigData";
    static constexpr std::string_view kIdsAssetName = "AndroidConfig/LCADLocalData";
    static constexpr std::string_view SPLASH_SUFFIX = ".splash";
    static constexpr std::string_view BANNER_SUFFIX = ".banner";
    static constexpr std::string_view APPID_SUFFIX = ".appid";
    static constexpr std::string_view INST_SUFFIX = ".inst";
    static constexpr std::string_view VIDEO_SUFFIX = ".video";
    static constexpr std::string_view VERSION_SUFFIX = ".version";
    static constexpr std::string_view CHANNEL_SUFFIX = ".channel";
    static constexpr std::string_view TAG_MOBGI = "mobgi";
    static constexpr std::string_view TAG_INMOBI = "inmobi";
    static constexpr std::string_view TAG_ADMOB = "admob";
    static constexpr std::string_view TAG_TAPDB = "tapdb";
    static constexpr std::string_view TAG_LCAD = "lcad";

    // The asset from the resources; nothing (logged) when it is missing or not readable.
    static std::optional<ScriptableLCADConfig> Load();
    // The asset's text; nothing (logged) when it is not a JSON object of known platform values.
    static std::optional<ScriptableLCADConfig> FromJson(std::string_view text);

    void LoadConfigureJson();
    // The id stored under the key, compared without regard to letter case.
    std::optional<std::string> GetAdConfigureID(std::string_view key) const;

    E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::LCADSDK;
    E_IOSAdPlatform IOSBannerPlatform = E_IOSAdPlatform::MOBGI;
    E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::LCADSDK;
    E_IOSAdPlatform IOSInstPlatform = E_IOSAdPlatform::MOBGI;
    E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::LCADSDK;
    E_IOSAdPlatform IOSVideoAdPlatform = E_IOSAdPlatform::MOBGI;

  private:
    std::vector<std::pair<std::string, std::string>> AdConfigureIDs;  // in the text's order
};

}  // namespace com::quenby::loomcraft
