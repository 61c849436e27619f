#pragma once

#include <string_view>

// The form of every analytics event the game sends: an event name and exactly one key with a
// yes/no or whole-number value. Whether the send worked is not the game's concern.
class GameAnalytics {
  public:
    static constexpr std::string_view kGameDate = "Game_Date";
    static constexpr std::string_view kAdJisya = "Ad_Jisya";

    static void Send(std::string_view eventName, std::string_view key, bool value);
    static void Send(std::string_view eventName, std::string_view key, int value);
    // A text would silently turn into `true`; no event carries one.
    static void Send(std::string_view, std::string_view, const char*) = delete;
};
