/*
 * Implements the TrackerSdk interface with empty bodies for the session, user, server and charge
 * calls. It holds no state, so calls may come in any order and OnStop has nothing to release.
 */
#pragma once

#include "framework/tracker/TrackerSdk.h"

namespace com::quenby::loomcraft {

// No analytics service on the desktop: custom events reach the debug log, the rest is dropped.
class DesktopTrackerSdk : public TrackerSdk {
  public:
    // The unused parameters stay unnamed, but their types must keep matching TrackerSdk, or
    // override fails to compile.
    void OnStart(const std::string&, const std::string&, const std::string&, bool) override {}
    void SetUser(const std::string&, int, int, int, const std::string&) override {}
    void SetServer(const std::string&) override {}
    void OnChargeRequest(const std::string&, const std::string&, int, const std::string&, int,
                         const std::string&) override {}
    void OnChargeSuccess(const std::string&) override {}
    void OnChargeFail(const std::string&, const std::string&) override {}
    void OnChargeOnlySuccess(const std::string&, const std::string&, int, const std::string&, int,
                             const std::string&) override {}
    void OnEvent(const std::string& eventName, const nlohmann::ordered_json& properties) override;
    void OnStop() override {}
};

}  // namespace com::quenby::loomcraft
