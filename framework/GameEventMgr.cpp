/*
 * Files callbacks in one map under a single integer made from layer and key. Subscribing creates
 * the ListenerWrap of that integer on demand, and sending looks it up and lets it run its
 * callbacks. A callback may send, subscribe, unsubscribe or clean up during the walk, so removals
 * are put off until the walks of that list have ended.
 */
#include "framework/GameEventMgr.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace com::quenby::loomcraft {
namespace {

constexpr std::size_t kInitialRoom = 50;

}  // namespace

GameEventMgr::GameEventMgr() {
    mAllListenerMap.reserve(kInitialRoom);
}

bool GameEventMgr::InLayerRange(std::int64_t key) {
    return key >= 0 && key < TEventLayer::maxEventCount;
}

std::int32_t GameEventMgr::CombinedKey(std::int64_t key, LayerEnum layer) {
    // Each layer owns a block of maxEventCount numbers. If that were 1000, key 7 of layer 2 would
    // become 2007, and the layer's block would run from 2000 to 2999.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(layer) * TEventLayer::maxEventCount + key);
}

bool GameEventMgr::SubscribeKey(std::int64_t key, const std::string& keyText, const OnEvent& fun,
                                LayerEnum layer) {
    if (!InLayerRange(key)) {
        engine::Log::Warning("键值超出TEventLayer的极限范围:" + keyText);
        return false;
    }
    auto& wrap = mAllListenerMap[CombinedKey(key, layer)];
    if (!wrap) wrap = std::make_shared<ListenerWrap>();
    if (!wrap->Add(fun)) {
        engine::Log::Warning("Already Register Same Event:" + keyText);
        return false;
    }
    return true;
}

void GameEventMgr::UnsubscribeKey(std::int64_t key, const OnEvent& fun, LayerEnum layer) {
    if (!InLayerRange(key)) return;  // nothing can be filed there
    auto found = mAllListenerMap.find(CombinedKey(key, layer));
    if (found == mAllListenerMap.end()) return;
    // The wrap stays in the map even when its last callback goes, so a later send finds it and
    // returns true without running anything.
    found->second->Remove(fun);
}

bool GameEventMgr::SendKey(std::int64_t key, const std::string& keyText, LayerEnum layer,
                           const EventParams& param) {
    if (!InLayerRange(key)) {
        engine::Log::Warning("键值超出TEventLayer的极限范围:" + keyText);
        return false;
    }
    const std::int32_t combined = CombinedKey(key, layer);
    auto found = mAllListenerMap.find(combined);
    if (found == mAllListenerMap.end()) return false;
    // Held for the walk: a callback may clean the map up under our feet.
    std::shared_ptr<ListenerWrap> wrap = found->second;
    // Callbacks receive the combined number, not the key the sender passed.
    return wrap->Fire(combined, param);
}

void GameEventMgr::CleanUp(LayerEnum layer) {
    const std::int64_t first = static_cast<std::int64_t>(layer) * TEventLayer::maxEventCount;
    const std::int64_t end = first + TEventLayer::maxEventCount;
    // A list that is being fired loses its map entry here, but its walk still goes on to the
    // remaining callbacks.
    std::erase_if(mAllListenerMap,
                  [&](const auto& entry) { return entry.first >= first && entry.first < end; });
}

void GameEventMgr::CleanUpAll() {
    mAllListenerMap = {};
    mAllListenerMap.reserve(kInitialRoom);
}

std::vector<GameEventMgr::ListenerWrap::Entry>::iterator GameEventMgr::ListenerWrap::FindLive(
    const OnEvent& fun) {
    // Marked entries don't count, so a callback removed during a walk can be added again in that
    // walk as a new entry at the end.
    return std::find_if(mEventList->begin(), mEventList->end(),
                        [&](const Entry& entry) { return !entry.removed && entry.fun == fun; });
}

bool GameEventMgr::ListenerWrap::Add(const OnEvent& fun) {
    if (!mEventList) mEventList.emplace();
    if (FindLive(fun) != mEventList->end()) return false;
    mEventList->push_back({fun});
    return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& fun) {
    if (!mEventList) return;
    auto found = FindLive(fun);
    if (found == mEventList->end()) return;
    // While a walk runs the entry is only marked, so the walk's position stays valid.
    if (mFiring > 0) {
        found->removed = true;
        return;
    }
    mEventList->erase(found);
}

bool GameEventMgr::ListenerWrap::Fire(int key, const EventParams& param) {
    if (!mEventList) return false;
    // A counter and not a flag, because a callback may send the same event again and start a
    // nested walk on this list.
    ++mFiring;
    // By index and re-reading the size: callbacks appended during the walk run in this walk too.
    for (std::size_t i = 0; i < mEventList->size(); ++i) {
        if ((*mEventList)[i].removed) continue;
        // Copied out first: a callback that subscribes may make the vector reallocate, which would
        // leave a reference dangling.
        const OnEvent fun = (*mEventList)[i].fun;
        fun(key, param);
    }
    // Only the outermost walk erases marked entries. With two walks nested, the inner one brings
    // the count from 2 to 1 and leaves them, so the outer index still fits.
    if (--mFiring == 0) std::erase_if(*mEventList, [](const Entry& entry) { return entry.removed; });
    return true;
}

}  // namespace com::quenby::loomcraft
