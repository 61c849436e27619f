#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace com::quenby::loomcraft {

// The partner's analytics service as the tracker plugin and the ad facade use it. On the desktop it
// goes nowhere; tests install a recording one.
class TrackerSdk {
  public:
    virtual ~TrackerSdk() = default;

    virtual void OnStart(const std::string& appId, const std::string& channel, const std::string& version,
                         bool requestPermissions) = 0;
    virtual void SetUser(const std::string& userId, int userType, int sex, int age,
                         const std::string& userName) = 0;
    virtual void SetServer(const std::string& server) = 0;
    virtual void OnChargeRequest(const std::string& orderId, const std::string& productId, int amount,
                                 const std::string& currencyType, int virtualCurrencyAmount,
                                 const std::string& paymentMethod) = 0;
    virtual void OnChargeSuccess(const std::string& orderId) = 0;
    virtual void OnChargeFail(const std::string& orderId, const std::string& reason) = 0;
    virtual void OnChargeOnlySuccess(const std::string& orderId, const std::string& productId, int amount,
                                     const std::string& currencyType, int virtualCurrencyAmount,
                                     const std::string& paymentMethod) = 0;
    virtual void OnEvent(const std::string& eventName, const nlohmann::ordered_json& properties) = 0;
    virtual void OnStop() = 0;

    // The desktop one unless another was installed; nullptr puts the desktop one back.
    static TrackerSdk& Current();
    static void Use(std::unique_ptr<TrackerSdk> sdk);
};

}  // namespace com::quenby::loomcraft
