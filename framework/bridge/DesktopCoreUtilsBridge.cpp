#include "framework/bridge/DesktopCoreUtilsBridge.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

std::optional<std::string> DesktopCoreUtilsBridge::ReadTextFileFromAssets(const std::string& fileName) {
    // Resources keeps the name inside the assets folder.
    return engine::Resources::LoadText(fileName);
}

bool DesktopCoreUtilsBridge::ShowAlertDialog(const std::string& title, const std::string& desc) {
    engine::Log::Warning(fmt::format("[{}]{}", title, desc));
    return true;
}
