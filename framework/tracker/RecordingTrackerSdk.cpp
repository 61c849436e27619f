/*
 * Writes each SDK call down as a line of text instead of acting on it. The methods append to the
 * one list, calls, in the order they are made, so the list shows both what was called and in which
 * sequence. Nothing here clears it, so entries add up over the object's life.
 */
#include "framework/tracker/RecordingTrackerSdk.h"

#include <fmt/format.h>

namespace com::quenby::loomcraft {

void RecordingTrackerSdk::OnStart(const std::string& appId, const std::string& channel,
                                  const std::string& version, bool requestPermissions) {
    // The flag is written as a word, so a line reads like "OnStart(app, shop, 1.0, true)".
    calls.push_back(fmt::format("OnStart({}, {}, {}, {})", appId, channel, version, requestPermissions));
}

void RecordingTrackerSdk::SetUser(const std::string& userId, int userType, int sex, int age,
                                  const std::string& userName) {
    calls.push_back(fmt::format("SetUser({}, {}, {}, {}, {})", userId, userType, sex, age, userName));
}

void RecordingTrackerSdk::SetServer(const std::string& server) {
    // Arguments are neither quoted nor escaped: an empty server gives "SetServer()", and a comma
    // inside a text looks like a separator.
    calls.push_back(fmt::format("SetServer({})", server));
}

void RecordingTrackerSdk::OnChargeRequest(const std::string& orderId, const std::string& productId,
                                          int amount, const std::string& currencyType,
                                          int virtualCurrencyAmount, const std::string& paymentMethod) {
    // The amount appears as the integer received: a price of 1.5 reported by the tracker plugin
    // shows up as 150, followed by the currency and the count 1.
    calls.push_back(fmt::format("OnChargeRequest({}, {}, {}, {}, {}, {})", orderId, productId, amount,
                                currencyType, virtualCurrencyAmount, paymentMethod));
}

void RecordingTrackerSdk::OnChargeSuccess(const std::string& orderId) {
    calls.push_back(fmt::format("OnChargeSuccess({})", orderId));
}

void RecordingTrackerSdk::OnChargeFail(const std::string& orderId, const std::string& reason) {
    calls.push_back(fmt::format("OnChargeFail({}, {})", orderId, reason));
}

void RecordingTrackerSdk::OnChargeOnlySuccess(const std::string& orderId, const std::string& productId,
                                              int amount, const std::string& currencyType,
                                              int virtualCurrencyAmount, const std::string& paymentMethod) {
    calls.push_back(fmt::format("OnChargeOnlySuccess({}, {}, {}, {}, {}, {})", orderId, productId, amount,
                                currencyType, virtualCurrencyAmount, paymentMethod));
}

void RecordingTrackerSdk::OnEvent(const std::string& eventName, const nlohmann::ordered_json& properties) {
    // The properties become compact JSON with their keys in insertion order, so the same
    // properties added in another order give a different line.
    calls.push_back(fmt::format("OnEvent({}, {})", eventName, properties.dump()));
}

void RecordingTrackerSdk::OnStop() {
    calls.emplace_back("OnStop()");
}

}  // namespace com::quenby::loomcraft
