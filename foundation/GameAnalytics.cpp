/*
 * Wraps one key and its value as a single-entry custom event; separate overloads keep yes/no
 * values from being sent as numbers.
 */
#include "foundation/GameAnalytics.h"

#include <string>

#include "engine/platform/Analytics.h"

void GameAnalytics::Send(std::string_view eventName, std::string_view key, bool value) {
    engine::Analytics::CustomEvent(eventName, {{std::string(key), engine::AnalyticsValue(value)}});
}

void GameAnalytics::Send(std::string_view eventName, std::string_view key, int value) {
    engine::Analytics::CustomEvent(eventName, {{std::string(key), engine::AnalyticsValue(value)}});
}
