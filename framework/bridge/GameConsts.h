#pragma once

#include <string>
#include <string_view>

// The app's bundle id and the store links built from it.
class GameConsts {
  public:
    static constexpr std::string_view IOS_APPSTORE_APP_ID = "1000000000";
    static constexpr std::string_view IOS_STORE_HOST = "itunes.apple.com";
    static constexpr std::string_view PARTNER_SITE_ROOT = "https://www.quenby.com/";

    // Read from the platform once, on first use.
    static const std::string& BUNDLE_ID();
    static std::string GAME_INFO_URL();
    static std::string GAME_REVIEW_URL();
};
