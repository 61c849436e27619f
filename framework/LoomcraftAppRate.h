#pragma once

#include <string_view>

#include "framework/SingletonComponent.h"
#include "framework/bridge/GameConsts.h"

namespace com::quenby::loomcraft {

// The rate-the-app hook of a store-review prompt. No prompt is connected in this edition: every path
// only writes its log line, so the launch counter can call it without the player seeing anything.
class LoomcraftAppRate : public SingletonComponent<LoomcraftAppRate> {
  public:
    // What an iOS prompt would be given; nothing passes them on while no prompt is connected.
    static constexpr std::string_view APPID = GameConsts::IOS_APPSTORE_APP_ID;
    static constexpr int DaysUntilPrompt = 0;
    static constexpr int UsesUntilPrompt = 4;
    static constexpr int SignificantEventsUntilPrompt = 1;
    static constexpr int TimeBeforeReminding = 1;
    static constexpr bool DebugMode = false;

    static void Init();
    static void ShowRateApp();
    static void AppGoesToBackground(bool isInBackground);

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // Neither on a phone: the hooks only log.
    inline static bool isPCEditor = false;
    bool isPause = false;
    bool isFocus = false;

  private:
    static void Internal_InitAndroid() {}
    static void Internal_InitiOS(std::string_view /*appId*/, int /*days*/, int /*uses*/, int /*events*/,
                                 int /*reminding*/, bool /*debug*/) {}
    static void Internal_ShowRateApp();
    static void Internal_AppGoesToBackground(bool isInBackground);
};

}  // namespace com::quenby::loomcraft
