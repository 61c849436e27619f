/*
 * Picks the component that serves each ad kind: the Android SDK plugin, or a stub wherever that
 * plugin cannot or should not run. Each getter chooses afresh and remembers the result in its
 * field, and Init starts the three choices once. The choice rests on the device first and on the
 * loaded config asset second. Components live on this game object, one for each type, so ad kinds
 * that choose the same type share it.
 */
#include "framework/ads/LoomcraftAdMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ads/LoomcraftAdPCStub.h"
#include "framework/ads/LoomcraftLCADSDKAndroid.h"
#include "framework/bridge/LCCoreUtils.h"

namespace com::quenby::loomcraft {

// A shared component gets Init once for each ad kind it serves: off Android, the same stub is
// initialised three times.
void LoomcraftAdMgr::Init() {
    if (isInit) return;
    isInit = true;
    gameObject()->SetName(std::string(kObjectName));
    (bannerAdTemplateTemplate ? bannerAdTemplateTemplate.get() : GetBannerPlugin())->Init();
    (instAdTemplateTemplate ? instAdTemplateTemplate.get() : GetInstPlugin())->Init();
    (rewardAdTemplate ? rewardAdTemplate.get() : GetRewardPlugin())->Init();
    engine::Log::Info("[LoomcraftAdMgr]ad test mode is disabled (build option ENABLE_AD_TEST)");
    engine::Log::Info("[LoomcraftAdMgr]ad log is disabled (build option ENABLE_AD_LOG)");
}

LoomcraftAdTemplate* LoomcraftAdMgr::GetBannerPlugin() {
    bannerAdTemplateTemplate = Choose(&ScriptableLCADConfig::AndroidBannerPlatform);
    return bannerAdTemplateTemplate.get();
}

LoomcraftAdTemplate* LoomcraftAdMgr::GetInstPlugin() {
    instAdTemplateTemplate = Choose(&ScriptableLCADConfig::AndroidInstPlatform);
    return instAdTemplateTemplate.get();
}

LoomcraftAdTemplate* LoomcraftAdMgr::GetRewardPlugin() {
    rewardAdTemplate = Choose(&ScriptableLCADConfig::AndroidVideoPlatform);
    return rewardAdTemplate.get();
}

// The field is a pointer to a config member, which lets the three getters share one rule. The
// config is read only after the device check, so choosing a stub off Android does not load it.
LoomcraftAdTemplate* LoomcraftAdMgr::Choose(PlatformField field) {
    const CoreUtilsBridge& device = LCCoreUtils::Bridge();
    // The Android plugin talks to a Java SDK that only an Android device has.
    if (device.IsEditor() || device.Platform() != engine::RuntimePlatform::Android)
        return GetAdComponent<plugin::LoomcraftAdPCStub>();
    const ScriptableLCADConfig* config = GetConfig();
    if (!config) {
        engine::Log::Warning("Ad config ScriptableLCADConfig not found");
        return GetAdComponent<plugin::LoomcraftAdPCStub>();
    }
    if (config->*field == ScriptableLCADConfig::E_AndroidAdPlatform::LCADSDK)
        return GetAdComponent<plugin::LoomcraftLCADSDKAndroid>();
    return GetAdComponent<plugin::LoomcraftAdPCStub>();
}

// The pointer leads into a static that an engine reset empties, so fetch it anew instead of
// keeping it. Null means the asset did not load.
const ScriptableLCADConfig* LoomcraftAdMgr::GetConfig() {
    // A fresh engine is a fresh process for the loaded asset too.
    static const bool forgetOnReset = (engine::Engine::AddResetHook([] {
                                           mScriptableLCADConfig.reset();
                                           configTried = false;
                                       }),
                                       true);
    (void)forgetOnReset;
    // One try a process: a missing or broken asset does not come right while the game runs.
    if (!configTried) {
        // Set before loading, so a failed load also uses up the one try.
        configTried = true;
        mScriptableLCADConfig = ScriptableLCADConfig::Load();
        if (mScriptableLCADConfig) mScriptableLCADConfig->LoadConfigureJson();
    }
    return mScriptableLCADConfig ? &*mScriptableLCADConfig : nullptr;
}

template <class T>
T* LoomcraftAdMgr::GetAdComponent() {
    if (T* found = GetComponent<T>()) return found;
    return gameObject()->AddComponent<T>();
}

}  // namespace com::quenby::loomcraft
