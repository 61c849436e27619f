#pragma once

#include <string_view>

namespace My_Date_Constants {

// Edition and debug switches, version text, links and the own-company banner number.
struct Kihon {
    static constexpr bool Orvane = true;
    // The developer aids' switches: off in this edition; `--test-mode` and `--debug-log-screen` turn them
    // on for a developer's run.
    static inline bool TestMode = false;
    static inline bool Debug_Log_Screen = false;
    static constexpr bool Debug_Log_Engine = true;
    static constexpr std::string_view Ver = "Ver 1.0.5";
    static constexpr int Ver_Nam = 8;
    static constexpr std::string_view TweetTitle = " #Mirelund";
    static constexpr std::string_view TweetURL = "\n https://mirelund.example/";
    // The partner edition's store page: the same package id that the ad settings request sends as the
    // bundle id (engine::Platform::bundleIdentifier).
    static constexpr std::string_view ReviewAndroid = "market://details?id=com.mirelund.zoo";
    static constexpr std::string_view ReviewIOS = "itms-apps://apps.apple.com/app/id0000000000";
    static constexpr std::string_view MyGames = "https://mirelund.example/";
    static constexpr std::string_view MyPrivacy = "https://mirelund.example/privacy";
    static constexpr std::string_view Ad_jisya_nam = "48";

    // Run-time switches.
    static inline bool LoadCheck = false;     // the root manager has started; the boot router waits for it
    static inline bool Ad_jisya_chk = false;  // the own-company banner shows in this zoo visit
};

}  // namespace My_Date_Constants
