#include "framework/bridge/DesktopAdSdkBridge.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

// Shared by the overrides in the header, which pass the SDK's method name for the log line.
bool DesktopAdSdkBridge::Missing(std::string_view method) {
    engine::Log::Warning(fmt::format("[AdSdkBridge]{} failed: no ad SDK on this platform", method));
    return false;
}
