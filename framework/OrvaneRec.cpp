#include "framework/OrvaneRec.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/platform/Platform.h"
#include "framework/LCAppState.h"
#include "framework/LoomcraftAppRate.h"
#include "framework/LoomcraftSystem.h"
#include "framework/ads/GameAdManager.h"
#include "framework/bridge/GameConsts.h"
#include "framework/bridge/LCCoreUtils.h"
#include "framework/prefs/XPrefs.h"
#include "framework/tracker/LoomcraftTrackerMgr.h"
#include "framework/webview/SimpleWebview.h"

using namespace com::quenby::loomcraft;

OrvaneRec* OrvaneRec::Instance() {
    if (OrvaneRec* live = _rec.get()) return live;
    _rec = engine::GameObject::FindObjectOfType<OrvaneRec>();
    if (!_rec) engine::Log::Error("OrvaneRecis nothing");
    return _rec.get();
}

void OrvaneRec::ForgetCountOnReset() {
    // The launch count belongs to one process; a fresh engine is a fresh start.
    static const bool hook = (engine::Engine::AddResetHook([] { app_start_times = 0; }), true);
    (void)hook;
}

void OrvaneRec::Awake() {
    if (Instance() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    ForgetCountOnReset();
    engine::GameObject::DontDestroyOnLoad(gameObject());
    LoomcraftSystem::InitAllSystem();
    XPrefs::Init();
    LoomcraftAppRate::Init();
    StartCoroutine(TryRateStars());
    LCAppState* state = LCAppState::Instance();
    state->Initialize();
    state->BindEvent_OnGameIsFocused(engine::OwnedBy(this, &OrvaneRec::OnGameRefocused),
                                     std::string(kRefocusAction));
    GameAdManager::Instance()->Init();
}

engine::Routine OrvaneRec::TryRateStars() {
    // Offline launches are not counted; losing the network during the wait does not matter.
    if (engine::Platform::internetReachability() == engine::NetworkReachability::NotReachable) co_return;
    co_await engine::WaitForSeconds(kCountDelaySeconds);
    // Capped before the step: a huge stored value (written by something else) must not overflow.
    int times = std::min(XPrefs::GetInt(kLaunchKey, 0), kMaxLaunches) + 1;
    if (times >= kFirstRatedLaunch && times <= kLastRatedLaunch) LoomcraftAppRate::ShowRateApp();
    times = std::min(times, kMaxLaunches);
    app_start_times = times;
    XPrefs::SetInt(kLaunchKey, times);
    XPrefs::Save();
    engine::Log::Info(fmt::format("app start times{}", times));
}

void OrvaneRec::OnGameRefocused() {
    ++count;
    // Only the second return to the foreground of a process is noted.
    if (count <= 1 || isShownAd || LCCoreUtils::Bridge().IsEditor()) return;
    engine::Log::Info("OnGameRefocused");
    isShownAd = true;
}

void OrvaneRec::ShowOrvaneAd() {
    // Nothing waits for the recommender to close.
    static const std::function<void()> onClose = [] {};
    webview::SimpleWebview::ShowWebviewInformation(GameConsts::BUNDLE_ID(),
                                                   LoomcraftTrackerMgr::Instance()->GetChannelID(),
                                                   LCCoreUtils::Bridge().Platform(), onClose);
}
