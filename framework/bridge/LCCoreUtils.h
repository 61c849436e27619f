#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/bridge/CoreUtilsBridge.h"

// The publisher's native utilities behind one static face. Every call has a fixed answer for a
// failed native call ("" for texts, "unknown" for device facts, false for flags), logged, so no
// caller ever sees a bridge failure.
class LCCoreUtils {
  public:
    static constexpr std::string_view JAVA_CLASS = "com.quenby.lcjniutils.lccoreutils.LCCoreUtils";

    static std::string ReadTextFileFromAssets(const std::string& fileName);
    static std::string GetDeviceCRC();
    static std::string GetAppVersion();
    static std::string GetAppName();
    static bool IsDebugVersion();
    static std::string EncodeBase64(const std::string& value);
    static std::string DecodeBase64(const std::string& value);
    static void ShowAlertDialog(const std::string& title, const std::string& desc);
    // False (and logged) when the share sheet could not be opened.
    static bool SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                            const std::string& imagePath);
    // False (and logged) when the native side cannot tell.
    static bool IsAppOnDevice(const std::string& packageName);
    static bool JoinQQGroup();
    static std::string GetMD5Hash(std::string_view msg);

    // The desktop bridge unless another was installed; nullptr puts the desktop one back.
    static CoreUtilsBridge& Bridge();
    static void UseBridge(std::unique_ptr<CoreUtilsBridge> bridge);
};
