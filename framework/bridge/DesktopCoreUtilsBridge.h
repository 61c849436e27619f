#pragma once

#include "framework/bridge/CoreUtilsBridge.h"

// The desktop has no native utility class: asset texts come from the assets folder, an alert, the
// share sheet and the chat-group join go to the log, and everything else answers that the call failed.
class DesktopCoreUtilsBridge : public CoreUtilsBridge {
  public:
    engine::RuntimePlatform Platform() const override { return engine::Platform::runtimePlatform(); }
    bool IsEditor() const override { return false; }

    std::optional<std::string> ReadTextFileFromAssets(const std::string& fileName) override;
    std::optional<std::string> GetDeviceCRC() override { return std::nullopt; }
    std::optional<std::string> GetAppVersion() override { return std::nullopt; }
    std::optional<std::string> GetAppName() override { return std::nullopt; }
    std::optional<bool> IsDebugVersion() override { return std::nullopt; }
    std::optional<std::string> EncodeBase64(const std::string&) override { return std::nullopt; }
    std::optional<std::string> DecodeBase64(const std::string&) override { return std::nullopt; }
    bool ShowAlertDialog(const std::string& title, const std::string& desc) override;
    // No share sheet or chat group on the desktop: say what would have happened.
    bool OpenShareDialog(const std::string& text, const std::string& imagePath) override;
    std::optional<bool> IsAppOnDevice(const std::string&) override { return std::nullopt; }
    std::optional<bool> JoinQQGroup() override;
};
