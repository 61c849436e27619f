/*
 * Pure interface for banner notices from the ad SDK; the text arrives by reference, so an
 * implementer that keeps it should copy it.
 */
#pragma once

#include <string>

namespace com::quenby::loomcraft::plugin {

class ILCADSDKBannerCallback {
  public:
    virtual ~ILCADSDKBannerCallback() = default;
    virtual void onBannerLoaded(const std::string& text) = 0;
    virtual void onBannerShow(const std::string& text) = 0;
    virtual void onBannerClose(const std::string& text) = 0;
    virtual void onBannerError(const std::string& text) = 0;
};

}  // namespace com::quenby::loomcraft::plugin
