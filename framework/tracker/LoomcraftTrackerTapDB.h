#pragma once

#include <optional>
#include <string>

#include "framework/tracker/LoomcraftTrackerTemplate.h"
#include "framework/tracker/QTapdbConfig.h"

namespace com::quenby::loomcraft::plugin {

// Reports the device to the partner's analytics service. Only an Android build outside the editor
// starts the service; everywhere else the plugin stays idle and the channel is "orvane".
class LoomcraftTrackerTapDB : public LoomcraftTrackerTemplate {
  public:
    void Start() override { Init(); }
    void OnDestroy() override;

    void Init() override { InitAndroid(); }
    std::string GetChannelID() override;
    void SetChargeRecordEnabled(bool value) override { enableChargeRecord = value; }
    void RecordUser() override;
    void RecordServer(const std::string& subChannelID) override;
    void OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId, float price,
                                 const std::string& currencyType, const std::string& paymentMethod) override;
    void OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseSuccessOnly(const std::string& orderId, const std::string& productId, float price,
                                     const std::string& currencyType,
                                     const std::string& paymentMethod) override;

    bool m_bInitialized = false;
    bool enableChargeRecord = true;
    std::optional<QTapdbConfig> mConfig;

  private:
    void InitAndroid();
    static bool OnAndroidDevice();
    bool ChargeRecording() const;
};

}  // namespace com::quenby::loomcraft::plugin
