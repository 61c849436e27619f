/*
 * Pure interface for the framework's own banner notices, clicks included; an implementer must
 * define all four before it can be instantiated.
 */
#pragma once

#include <string>

namespace com::quenby::loomcraft {

class ILoomcraftAdBannerListener {
  public:
    virtual ~ILoomcraftAdBannerListener() = default;
    virtual void OnBannerLoaded(const std::string& text) = 0;
    virtual void OnBannerFailed(const std::string& text) = 0;
    virtual void OnBannerClosed(const std::string& text) = 0;
    virtual void OnBannerClicked(const std::string& text) = 0;
};

}  // namespace com::quenby::loomcraft
