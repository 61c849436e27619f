/*
 * Implements the desktop calls that have something to do: reading a text through Resources, and
 * logging what a native dialog would have shown.
 */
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
    // Counts as shown, so LCCoreUtils logs no failure on top of the warning.
    return true;
}

bool DesktopCoreUtilsBridge::OpenShareDialog(const std::string& text, const std::string& imagePath) {
    engine::Log::Info(fmt::format("[LCCoreUtils]the desktop has no share sheet; would share \"{}\" with {}",
                                  text, imagePath.empty() ? std::string("no picture") : imagePath));
    return true;
}

std::optional<bool> DesktopCoreUtilsBridge::JoinQQGroup() {
    engine::Log::Info("[LCCoreUtils]the desktop has no chat app; would join the partner's chat group");
    // A present false is an answer, unlike nullopt, so LCCoreUtils returns it without logging a
    // fallback.
    return false;
}
