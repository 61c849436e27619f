/*
 * Routes rating requests and app state changes to log lines. Init sets isPCEditor from the
 * bridge's platform, and the public static calls check it before they go on to their Internal_
 * counterparts. The pause and focus callbacks share the isPause and isFocus flags and report
 * through AppGoesToBackground.
 */
#include "framework/LoomcraftAppRate.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/bridge/LCCoreUtils.h"

namespace com::quenby::loomcraft {
namespace {

engine::RuntimePlatform Device() {
    return LCCoreUtils::Bridge().Platform();
}

bool OnAndroidDevice() {
    // An editor set to Android reports that platform too, so the platform alone doesn't prove a
    // device.
    return Device() == engine::RuntimePlatform::Android && !LCCoreUtils::Bridge().IsEditor();
}

}  // namespace

void LoomcraftAppRate::Init() {
    const engine::RuntimePlatform device = Device();
    const bool phone =
        device == engine::RuntimePlatform::Android || device == engine::RuntimePlatform::IPhone;
    // Android in the editor gives true, Android on a device gives false, and other platforms than
    // the two phones give true. Until Init has run the flag is false, so calls take the phone
    // path.
    isPCEditor = !phone || LCCoreUtils::Bridge().IsEditor();
    if (isPCEditor) return;
    if (device == engine::RuntimePlatform::Android) Internal_InitAndroid();
    if (device == engine::RuntimePlatform::IPhone) {
        Internal_InitiOS(APPID, DaysUntilPrompt, UsesUntilPrompt, SignificantEventsUntilPrompt,
                         TimeBeforeReminding, DebugMode);
    }
}

void LoomcraftAppRate::ShowRateApp() {
    if (isPCEditor) {
        engine::Log::Info("Show RateApp");
        return;
    }
    Internal_ShowRateApp();
}

void LoomcraftAppRate::AppGoesToBackground(bool isInBackground) {
    if (isPCEditor) {
        engine::Log::Info("AppGoesToBackground");
        return;
    }
    Internal_AppGoesToBackground(isInBackground);
}

void LoomcraftAppRate::Internal_ShowRateApp() {
    // Tested again because isPCEditor is also false on an iPhone, where this writes nothing.
    if (OnAndroidDevice()) engine::Log::Warning("Show RateApp");
}

void LoomcraftAppRate::Internal_AppGoesToBackground(bool /*isInBackground*/) {
    if (OnAndroidDevice()) engine::Log::Info("AppGoesToBackground");
}

void LoomcraftAppRate::OnApplicationPause(bool paused) {
    isPause = paused;
    engine::Log::Warning(fmt::format("OnApplicationPause isPause:{} isFocus:{}", isPause, isFocus));
    if (isPause)
        isFocus = true;
    else
        AppGoesToBackground(true);
    isPause = true;
}

void LoomcraftAppRate::OnApplicationFocus(bool focused) {
    isFocus = focused;
    engine::Log::Warning(fmt::format("OnApplicationFocus isPause:{} isFocus:{}", isPause, isFocus));
    if (isFocus) {
        AppGoesToBackground(false);
        // Gaining focus clears both flags, whatever the callbacks before it left in them.
        isPause = false;
        isFocus = false;
        return;
    }
    if (isPause) isFocus = true;
}

}  // namespace com::quenby::loomcraft
