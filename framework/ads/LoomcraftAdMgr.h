#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "framework/SingletonComponent.h"
#include "framework/ads/LoomcraftAdTemplate.h"
#include "framework/ads/ScriptableLCADConfig.h"

namespace com::quenby::loomcraft {

// Picks the ad plugin of each kind (banner, interstitial, video) and starts them. Only an Android
// device outside the editor gets the Android SDK's plugin, and only for the kinds the configuration
// gives to it; everything else gets the desktop stub.
class LoomcraftAdMgr : public SingletonComponent<LoomcraftAdMgr> {
  public:
    static constexpr std::string_view kObjectName = "LoomcraftAdMgr";

    void Init();
    LoomcraftAdTemplate* GetBannerPlugin();
    LoomcraftAdTemplate* GetInstPlugin();
    LoomcraftAdTemplate* GetRewardPlugin();

    // Loaded once per process; nothing when the asset is missing or broken.
    static const ScriptableLCADConfig* GetConfig();

    bool isInit = false;

  private:
    using PlatformField = ScriptableLCADConfig::E_AndroidAdPlatform ScriptableLCADConfig::*;
    LoomcraftAdTemplate* Choose(PlatformField field);
    template <class T>
    T* GetAdComponent();

    engine::Ref<LoomcraftAdTemplate> bannerAdTemplateTemplate;
    engine::Ref<LoomcraftAdTemplate> instAdTemplateTemplate;
    engine::Ref<LoomcraftAdTemplate> rewardAdTemplate;
    inline static std::optional<ScriptableLCADConfig> mScriptableLCADConfig;
    inline static bool configTried = false;
};

}  // namespace com::quenby::loomcraft
