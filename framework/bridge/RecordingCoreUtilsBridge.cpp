/*
 * Backs the core utils interface with values a test sets. Each method here first appends its call
 * to the log, for example "isAppOnDevice(a.b)", and then returns the matching field, so failed
 * calls are recorded as well.
 */
#include "framework/bridge/RecordingCoreUtilsBridge.h"

#include <fmt/format.h>

std::optional<std::string> RecordingCoreUtilsBridge::ReadTextFileFromAssets(const std::string& fileName) {
    calls.push_back(fmt::format("readTextFileFromAssets({})", fileName));
    auto found = assets.find(fileName);
    // A file the test did not add fails like an unreadable asset, while one added with empty text
    // succeeds.
    if (found == assets.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> RecordingCoreUtilsBridge::GetDeviceCRC() {
    calls.emplace_back("getDeviceCRC()");
    return deviceCrc;
}

std::optional<std::string> RecordingCoreUtilsBridge::GetAppVersion() {
    calls.emplace_back("getAppVersion()");
    return appVersion;
}

std::optional<std::string> RecordingCoreUtilsBridge::GetAppName() {
    calls.emplace_back("getAppName()");
    return appName;
}

std::optional<bool> RecordingCoreUtilsBridge::IsDebugVersion() {
    calls.emplace_back("isDebugVersion()");
    return debugVersion;
}

std::optional<std::string> RecordingCoreUtilsBridge::EncodeBase64(const std::string& value) {
    calls.push_back(fmt::format("encodeBase64({})", value));
    // There is no field to script this answer, so LCCoreUtils falls back to an empty string;
    // decoding behaves the same way.
    return std::nullopt;
}

std::optional<std::string> RecordingCoreUtilsBridge::DecodeBase64(const std::string& value) {
    calls.push_back(fmt::format("decodeBase64({})", value));
    return std::nullopt;
}

bool RecordingCoreUtilsBridge::ShowAlertDialog(const std::string& title, const std::string& desc) {
    calls.push_back(fmt::format("showAlertDialog({}, {})", title, desc));
    // The same flag decides the share sheet, so a test cannot make one succeed and the other fail
    // at once.
    return nativeUiWorks;
}

bool RecordingCoreUtilsBridge::OpenShareDialog(const std::string& text, const std::string& imagePath) {
    calls.push_back(fmt::format("openShareDialog({}, {})", text, imagePath));
    return nativeUiWorks;
}

std::optional<bool> RecordingCoreUtilsBridge::IsAppOnDevice(const std::string& packageName) {
    calls.push_back(fmt::format("isAppOnDevice({})", packageName));
    return appOnDevice;
}

std::optional<bool> RecordingCoreUtilsBridge::JoinQQGroup() {
    calls.emplace_back("joinQQGroup()");
    return joinQQGroup;
}
