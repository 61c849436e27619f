/*
 * Carries the engine's focus changes over the event bus to named actions. OnApplicationFocus sends
 * a kernel-layer event, the bus calls this object's own handler, and that runs the bound actions,
 * all before Send returns. The handlers are subscribed in Awake and taken off in OnDestroy. The
 * pause notification must come before the focus change, as isPause decides whether anything is
 * sent.
 */
#include "framework/LCAppState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/GameEventMgr.h"
#include "framework/TGlobalEvents.h"

namespace com::quenby::loomcraft {
namespace {

constexpr auto kKernel = TEventLayer::LayerEnum::KERNEL_EVT;

}  // namespace

void LCAppState::Awake() {
    auto& bus = GameEventMgr::Instance();
    bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, OnEvent::Of<&LCAppState::OnGameInBackgroud>(this),
                  kKernel);
    bus.Subscribe(TGlobalEvents::APP_ISFOCUS, OnEvent::Of<&LCAppState::OnGameIsFocused>(this), kKernel);
}

void LCAppState::OnDestroy() {
    SingletonComponent<LCAppState>::OnDestroy();
    auto& bus = GameEventMgr::Instance();
    // Found by comparison with the entry filed in Awake, so method, object and layer must match
    // those used there.
    bus.Unsubscribe(TGlobalEvents::APP_ISBACKGROUND, OnEvent::Of<&LCAppState::OnGameInBackgroud>(this),
                    kKernel);
    bus.Unsubscribe(TGlobalEvents::APP_ISFOCUS, OnEvent::Of<&LCAppState::OnGameIsFocused>(this), kKernel);
    OnGameInBackgroudEvents.clear();
    OnGameIsFocusedEvents.clear();
}

void LCAppState::OnApplicationFocus(bool state) {
    isFocus = state;
    auto& bus = GameEventMgr::Instance();
    // While paused, gaining focus sends APP_ISFOCUS and losing it sends APP_ISBACKGROUND. With
    // isPause false neither test passes and only isFocus changes.
    if (state && isPause) bus.Send(TGlobalEvents::APP_ISFOCUS, kKernel);
    if (isPause && !isFocus) bus.Send(TGlobalEvents::APP_ISBACKGROUND, kKernel);
}

void LCAppState::BindEvent_OnGameInBackgroud(Action action, std::string eventName) {
    BindNamed(OnGameInBackgroudEvents, std::move(action), std::move(eventName));
}

void LCAppState::BindEvent_OnGameIsFocused(Action action, std::string eventName) {
    BindNamed(OnGameIsFocusedEvents, std::move(action), std::move(eventName));
}

void LCAppState::UnBindEvent(std::string_view eventName) {
    // One name may be bound in both lists, and it is removed from both.
    const auto named = [&](const auto& entry) { return entry.first == eventName; };
    std::erase_if(OnGameInBackgroudEvents, named);
    std::erase_if(OnGameIsFocusedEvents, named);
}

void LCAppState::OnGameInBackgroud(int /*key*/, const EventParams& /*paramList*/) {
    engine::Log::Info("[LCAppState]应用切入到了后台");
    RunAll(OnGameInBackgroudEvents);
}

void LCAppState::OnGameIsFocused(int /*key*/, const EventParams& /*paramList*/) {
    engine::Log::Info("[LCAppState]应用回到了前台");
    RunAll(OnGameIsFocusedEvents);
}

void LCAppState::BindNamed(ActionMap& map, Action action, std::string eventName) {
    // Binding "a", "b" and then "a" again leaves the order a, b, with the new action in the first
    // place.
    auto found = std::ranges::find(map, eventName, &ActionMap::value_type::first);
    if (found != map.end()) {
        found->second = std::move(action);
        return;
    }
    map.emplace_back(std::move(eventName), std::move(action));
}

void LCAppState::RunAll(const ActionMap& map) {
    // An action unbound during the run is still called in it, and one bound meanwhile waits for
    // the next run.
    const ActionMap actions = map;
    for (const auto& [name, action] : actions) {
        // Calling an empty std::function would throw, so a name bound without an action is passed
        // over.
        if (action) action();
    }
}

}  // namespace com::quenby::loomcraft
