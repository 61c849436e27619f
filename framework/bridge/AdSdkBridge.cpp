/*
 * Holds the one installed ad bridge, which Current lends out and Use replaces.
 */
#include "framework/bridge/AdSdkBridge.h"

#include "framework/bridge/DesktopAdSdkBridge.h"

namespace {

std::unique_ptr<AdSdkBridge>& Installed() {
    static std::unique_ptr<AdSdkBridge> bridge = std::make_unique<DesktopAdSdkBridge>();
    return bridge;
}

}  // namespace

AdSdkBridge& AdSdkBridge::Current() {
    return *Installed();
}

void AdSdkBridge::Use(std::unique_ptr<AdSdkBridge> bridge) {
    // The previous bridge is destroyed here, so references obtained earlier from Current no longer
    // hold.
    Installed() = bridge ? std::move(bridge) : std::make_unique<DesktopAdSdkBridge>();
}
