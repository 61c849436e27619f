#pragma once

#include <optional>
#include <string>

#include "engine/platform/Platform.h"

// What the game needs of the publisher's native utility class and of the current Android activity.
// Every call answers nothing (or false) when the native side is not there or fails; LCCoreUtils
// turns that into its fixed fallbacks.
class CoreUtilsBridge {
  public:
    virtual ~CoreUtilsBridge() = default;

    virtual engine::RuntimePlatform Platform() const = 0;
    virtual bool IsEditor() const = 0;

    virtual std::optional<std::string> ReadTextFileFromAssets(const std::string& fileName) = 0;
    virtual std::optional<std::string> GetDeviceCRC() = 0;
    virtual std::optional<std::string> GetAppVersion() = 0;
    virtual std::optional<std::string> GetAppName() = 0;
    virtual std::optional<bool> IsDebugVersion() = 0;
    virtual std::optional<std::string> EncodeBase64(const std::string& value) = 0;
    virtual std::optional<std::string> DecodeBase64(const std::string& value) = 0;
    // False when no alert could be shown.
    virtual bool ShowAlertDialog(const std::string& title, const std::string& desc) = 0;
    virtual bool OpenShareDialog(const std::string& text, const std::string& imagePath) = 0;
    virtual std::optional<bool> IsAppOnDevice(const std::string& packageName) = 0;
    // The activity's "joinQQGroup".
    virtual std::optional<bool> JoinQQGroup() = 0;
};
