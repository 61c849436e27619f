#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/bridge/CoreUtilsBridge.h"

// A bridge for tests: answers what the test put in, and writes every call it gets to `calls` as
// "method(arg, arg)". Unset answers fail, like a missing native class.
class RecordingCoreUtilsBridge : public CoreUtilsBridge {
  public:
    engine::RuntimePlatform Platform() const override { return platform; }
    bool IsEditor() const override { return editor; }

    std::optional<std::string> ReadTextFileFromAssets(const std::string& fileName) override;
    std::optional<std::string> GetDeviceCRC() override;
    std::optional<std::string> GetAppVersion() override;
    std::optional<std::string> GetAppName() override;
    std::optional<bool> IsDebugVersion() override;
    std::optional<std::string> EncodeBase64(const std::string& value) override;
    std::optional<std::string> DecodeBase64(const std::string& value) override;
    bool ShowAlertDialog(const std::string& title, const std::string& desc) override;
    bool OpenShareDialog(const std::string& text, const std::string& imagePath) override;
    std::optional<bool> IsAppOnDevice(const std::string& packageName) override;
    std::optional<bool> JoinQQGroup() override;

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    bool editor = false;
    std::map<std::string, std::string> assets;
    std::optional<std::string> deviceCrc;
    std::optional<std::string> appVersion;
    std::optional<std::string> appName;
    std::optional<bool> debugVersion;
    std::optional<bool> appOnDevice;
    std::optional<bool> joinQQGroup;
    bool nativeUiWorks = false;  // alert and share sheet

    std::vector<std::string> calls;
};
