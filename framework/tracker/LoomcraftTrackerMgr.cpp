/*
 * Finds or adds the tracker component on the manager's own object and starts it on first use,
 * whether Init or GetPlugin is called first.
 */
#include "framework/tracker/LoomcraftTrackerMgr.h"

#include "engine/core/GameObject.h"
#include "framework/tracker/LoomcraftTrackerTapDB.h"

namespace com::quenby::loomcraft {

void LoomcraftTrackerMgr::Init() {
    if (isInit) return;
    // Set before GetPlugin, which calls Init again: the nested call returns at once instead of
    // recursing without end.
    isInit = true;
    gameObject()->SetName("LoomcraftTrackerMgr");
    if (!mTemplate) GetPlugin()->Init();
}

LoomcraftTrackerTemplate* LoomcraftTrackerMgr::GetPlugin() {
    Init();
    auto* plugin = GetComponent<plugin::LoomcraftTrackerTapDB>();
    if (!plugin) plugin = gameObject()->AddComponent<plugin::LoomcraftTrackerTapDB>();
    mTemplate = plugin;
    return plugin;
}

}  // namespace com::quenby::loomcraft
