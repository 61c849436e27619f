/*
 * Forwards each native utility call to the installed bridge and replaces a missing answer with a
 * fixed one. Most calls go through OrFallback, while alerts, sharing and the installed-app check
 * handle failure themselves. GetMD5Hash needs no bridge and computes its digest with OpenSSL.
 */
#include "framework/bridge/LCCoreUtils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "framework/bridge/DesktopCoreUtilsBridge.h"

namespace {

std::unique_ptr<CoreUtilsBridge>& Installed() {
    static std::unique_ptr<CoreUtilsBridge> bridge = std::make_unique<DesktopCoreUtilsBridge>();
    return bridge;
}

// Only an empty optional counts as failure; a present empty string or false is returned unchanged.
// T is deduced from both the answer and the fallback, so text callers must pass a std::string, not
// a bare literal.
template <class T>
T OrFallback(std::optional<T> answer, std::string_view method, T fallback) {
    if (answer) return std::move(*answer);
    engine::Log::Warning(fmt::format("[LCCoreUtils]{} failed, answering \"{}\"", method, fallback));
    return fallback;
}

}  // namespace

CoreUtilsBridge& LCCoreUtils::Bridge() {
    return *Installed();
}

void LCCoreUtils::UseBridge(std::unique_ptr<CoreUtilsBridge> bridge) {
    // Destroys the bridge installed before, so a reference kept from Bridge must not be used after
    // this call.
    Installed() = bridge ? std::move(bridge) : std::make_unique<DesktopCoreUtilsBridge>();
}

std::string LCCoreUtils::ReadTextFileFromAssets(const std::string& fileName) {
    return OrFallback(Bridge().ReadTextFileFromAssets(fileName), "readTextFileFromAssets", std::string());
}

std::string LCCoreUtils::GetDeviceCRC() {
    return OrFallback(Bridge().GetDeviceCRC(), "getDeviceCRC", std::string("unknown"));
}

std::string LCCoreUtils::GetAppVersion() {
    return OrFallback(Bridge().GetAppVersion(), "getAppVersion", std::string("unknown"));
}

std::string LCCoreUtils::GetAppName() {
    return OrFallback(Bridge().GetAppName(), "getAppName", std::string("unknown"));
}

bool LCCoreUtils::IsDebugVersion() {
    return OrFallback(Bridge().IsDebugVersion(), "isDebugVersion", false);
}

std::string LCCoreUtils::EncodeBase64(const std::string& value) {
    return OrFallback(Bridge().EncodeBase64(value), "encodeBase64", std::string());
}

std::string LCCoreUtils::DecodeBase64(const std::string& value) {
    return OrFallback(Bridge().DecodeBase64(value), "decodeBase64", std::string());
}

void LCCoreUtils::ShowAlertDialog(const std::string& title, const std::string& desc) {
    // In the editor the alert becomes a log line and the bridge's dialog is not called.
    if (Bridge().IsEditor()) {
        engine::Log::Warning(fmt::format("[{}]{}", title, desc));
        return;
    }
    if (!Bridge().ShowAlertDialog(title, desc)) engine::Log::Debug("[LCCoreUtils]showAlertDialog failed");
}

bool LCCoreUtils::SocialShare(const std::string& title, const std::string& desc, const std::string& url,
                              const std::string& imagePath) {
    // Title "A", text "b" and url "c" give "【A】" with "b c" on the next line; without a title the
    // result is just "b c".
    const std::string text =
        title.empty() ? fmt::format("{} {}", desc, url) : fmt::format("【{}】\n{} {}", title, desc, url);
    if (Bridge().OpenShareDialog(text, imagePath)) return true;
    engine::Log::Error("[LCCoreUtils]openShareDialog failed");
    return false;
}

bool LCCoreUtils::IsAppOnDevice(const std::string& packageName) {
    // Handled apart from OrFallback so that the log names the package and uses error level.
    if (auto answer = Bridge().IsAppOnDevice(packageName)) return *answer;
    engine::Log::Error(fmt::format("[LCCoreUtils]isAppOnDevice({}) failed", packageName));
    return false;
}

bool LCCoreUtils::JoinQQGroup() {
    return OrFallback(Bridge().JoinQQGroup(), "joinQQGroup", false);
}

std::string LCCoreUtils::GetMD5Hash(std::string_view msg) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(msg.data(), msg.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        engine::Log::Error("[LCCoreUtils]MD5 digest failed");
        // Keeps the usual length of 32 characters, so callers can rely on it even after a failure.
        return std::string(32, '0');
    }
    std::string hex;
    // The buffer has room for the largest digest, so only the first length bytes count: 16 for
    // MD5. Padding to two digits keeps byte 10 as "0a".
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}
