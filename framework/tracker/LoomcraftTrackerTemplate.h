#pragma once

#include <string>

#include "engine/core/Component.h"

namespace com::quenby::loomcraft {

// Base of the tracker plugins; every hook does nothing unless a plugin says otherwise.
class LoomcraftTrackerTemplate : public engine::Component {
  public:
    virtual void Init() {}
    virtual std::string GetChannelID() { return "orvane"; }
    virtual void SetChargeRecordEnabled(bool /*value*/) {}
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& /*serverName*/) {}
    virtual void OnRecordPurchaseRequest(const std::string& /*orderId*/, const std::string& /*productId*/,
                                         float /*price*/, const std::string& /*currencyType*/,
                                         const std::string& /*paymentMethod*/) {}
    virtual void OnRecordPurchaseSuccess(const std::string& /*orderId*/, const std::string& /*productId*/) {}
    virtual void OnRecordPurchaseFail(const std::string& /*orderId*/, const std::string& /*productId*/) {}
    virtual void OnRecordPurchaseSuccessOnly(const std::string& /*orderId*/, const std::string& /*productId*/,
                                             float /*price*/, const std::string& /*currencyType*/,
                                             const std::string& /*paymentMethod*/) {}
};

}  // namespace com::quenby::loomcraft
