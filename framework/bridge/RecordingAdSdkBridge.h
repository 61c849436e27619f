#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/bridge/AdSdkBridge.h"

// An ad SDK for tests: writes every call to `calls` as "method(arg)", and answers as the real SDK
// would, by method name to the object "LCADEngineMgr". The answers scripted for a call in `answers`
// wait in `pending` until DeliverAnswers, as a real ad answers only once it has been watched.
class RecordingAdSdkBridge : public AdSdkBridge {
  public:
    struct Answer {
        std::string method;  // "onADCloseCallback"
        std::string text;    // the ad kind, "video"
    };

    bool Initialize() override { return Record("initialize()"); }
    bool EnableDebugOutput() override { return Record("enableDebugOutput()"); }
    bool ShowInterstitialAd() override { return Record("showInterstitialAd()"); }
    bool ShowVideoAd() override { return Record("showVideoAd()"); }
    bool ShowTestPanel() override { return Record("showTestPanel()"); }
    bool SetBannerLayoutGravity(int gravity) override;
    bool ShowBannerAd() override { return Record("showBannerAd()"); }
    bool HideBannerAd() override { return Record("hideBannerAd()"); }

    // Sends every waiting answer, oldest first; false when "LCADEngineMgr" is not there.
    bool DeliverAnswers();
    // Sends one answer now.
    static bool Send(const Answer& answer);

    bool sdkPresent = true;  // false: every call fails like a missing native class
    std::map<std::string, std::vector<Answer>, std::less<>> answers;  // by call, "showVideoAd()"
    std::vector<Answer> pending;
    std::vector<std::string> calls;

  private:
    bool Record(std::string call);
};
