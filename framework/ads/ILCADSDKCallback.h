#pragma once

#include <string>

namespace com::quenby::loomcraft::plugin {

// The ad SDK's answers, each with the ad kind it answers for.
class ILCADSDKCallback {
  public:
    virtual ~ILCADSDKCallback() = default;
    virtual void onShowSuccessCallback(std::string text) = 0;
    virtual void onShowFailedCallback(std::string text) = 0;
    virtual void onADCompleteCallback(std::string text) = 0;
    virtual void onADClickCallback(std::string text) = 0;
    virtual void onADCloseCallback(std::string text) = 0;
};

}  // namespace com::quenby::loomcraft::plugin
