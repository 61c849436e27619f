/*
 * Records calls in place of the partner's analytics service, overriding every pure virtual of
 * TrackerSdk. A test hands one to TrackerSdk::Use, and code that goes through
 * TrackerSdk::Current() then reaches it without knowing the difference.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/tracker/TrackerSdk.h"

namespace com::quenby::loomcraft {

// For tests: every call, written as "method(arg, arg)" in the order it came.
class RecordingTrackerSdk : public TrackerSdk {
  public:
    void OnStart(const std::string& appId, const std::string& channel, const std::string& version,
                 bool requestPermissions) override;
    void SetUser(const std::string& userId, int userType, int sex, int age,
                 const std::string& userName) override;
    void SetServer(const std::string& server) override;
    void OnChargeRequest(const std::string& orderId, const std::string& productId, int amount,
                         const std::string& currencyType, int virtualCurrencyAmount,
                         const std::string& paymentMethod) override;
    void OnChargeSuccess(const std::string& orderId) override;
    void OnChargeFail(const std::string& orderId, const std::string& reason) override;
    void OnChargeOnlySuccess(const std::string& orderId, const std::string& productId, int amount,
                             const std::string& currencyType, int virtualCurrencyAmount,
                             const std::string& paymentMethod) override;
    void OnEvent(const std::string& eventName, const nlohmann::ordered_json& properties) override;
    void OnStop() override;

    // Read directly by the test. TrackerSdk::Use takes ownership of the recorder, so a raw pointer
    // kept for reading this list is good only until the next Use replaces and destroys it.
    std::vector<std::string> calls;
};

}  // namespace com::quenby::loomcraft
