/*
 * Fetches ad data and pictures over HTTP and turns each reply into a checked value or a failure
 * text. FetchOrvaneAdcInfo builds the address and parses the object that HTTPReqJson has trimmed,
 * while HTTPFetchTexture decodes an image. Both routes end in Get, which sorts transport results
 * from replies. The endpoint base is shared static state, so it has to be set before the first
 * fetch of ad data.
 */
#include "framework/ads/OrvaneAdAdc.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "framework/FrameworkUtils.h"
#include "framework/bridge/LCCoreUtils.h"

namespace com::quenby::loomcraft {
namespace {

using namespace std::chrono_literals;

bool IsSuccessStatus(long status) {
    return (status >= 200 && status <= 299) || status == 304;
}

// Calls fail with its text, logged at the given level.
void Fail(const OrvaneAdAdc::FailCallback& onFail, const std::string& message, engine::LogLevel level) {
    engine::Log::Write(level, message);
    if (onFail) onFail(message);
}

}  // namespace

void OrvaneAdAdc::SetEndpointBase(std::string base) {
    // Every trailing slash goes, because AdsUrl adds its own before "ads".
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    // An empty base is a valid way to switch off and logs nothing.
    if (!base.empty() && !engine::Http::IsWebUrl(base)) {
        engine::Log::Error("[OrvaneAdAdc]the partner endpoint is not a web address; it stays off");
        base.clear();
    }
    endpointBase = std::move(base);
}

const std::string& OrvaneAdAdc::EndpointBase() {
    return endpointBase;
}

// Works byte by byte, so "a b&c" becomes "a%20b%26c" and a two-byte UTF-8 letter becomes two
// groups such as "%C3%A9".
std::string OrvaneAdAdc::PercentEncode(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        // Where char is signed, a byte above 127 would be negative and print with a minus sign
        // instead of as two hex digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

// Package "com.x" and channel "a b" give "/ads/?p=android&b=com.x&f=json&c=a%20b" after the base.
// Any platform but iPhone asks as android, a desktop included.
std::string OrvaneAdAdc::AdsUrl(std::string_view packageName, std::string_view channelName) {
    const std::string_view platform =
        LCCoreUtils::Bridge().Platform() == engine::RuntimePlatform::IPhone ? "ios" : "android";
    return fmt::format("{}/ads/?p={}&b={}&f=json&c={}", endpointBase, platform, PercentEncode(packageName),
                       PercentEncode(channelName));
}

// Turns "{};" with a line break after it into "{}". Only the end is trimmed, so a leading space
// fails the test, and the text between the braces is left for the JSON parser to judge.
std::optional<std::string> OrvaneAdAdc::TrimmedObject(std::string text) {
    const auto end = text.find_last_not_of("\r\n ;,");
    // A text made up of nothing but trimmed characters has no last position to keep; it becomes
    // empty and fails the size test below.
    text.resize(end == std::string::npos ? 0 : end + 1);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return std::nullopt;
    return text;
}

void OrvaneAdAdc::FetchOrvaneAdcInfo(const std::string& packageName, const std::string& channelName,
                                     std::function<void(const WebAdInfo& info)> onSuccess,
                                     FailCallback onFail, const engine::Object* owner) {
    // Here onFail runs before this function returns, so the caller's state must be ready by the
    // time it calls.
    if (endpointBase.empty()) {
        if (onFail) onFail(std::string(kNoEndpoint));
        return;
    }
    // onFail is copied into the lambda because it is needed twice: here for a reply that does not
    // parse, and below for failures of the request itself.
    auto read = [onSuccess = std::move(onSuccess), onFail](const std::string& text) {
        const auto info = FrameworkUtils::JsonDeserialize<WebAdInfo>(text);
        if (!info) {
            if (onFail) onFail(std::string(kNotValidJson));
            return;
        }
        if (onSuccess) onSuccess(*info);
    };
    HTTPReqJson(AdsUrl(packageName, channelName), std::move(read), std::move(onFail), owner);
}

void OrvaneAdAdc::HTTPReqJson(const std::string& uri, std::function<void(const std::string& text)> onSuccess,
                              FailCallback onFail, const engine::Object* owner) {
    engine::HttpOptions options;
    options.connectTimeout = 2s;
    options.requestTimeout = 2s;
    options.noCache = true;
    options.maxBodyBytes = kMaxReplyBytes;
    // Runs only for a reply of a success status; a body that is not a braced object still ends in
    // onFail.
    auto finished = [onSuccess = std::move(onSuccess), onFail](const engine::HttpResponse& response) {
        auto text = TrimmedObject(response.Text());
        if (!text) {
            if (onFail) onFail(std::string(kNotValidJson));
            return;
        }
        if (onSuccess) onSuccess(*text);
    };
    Get(uri, options, std::move(finished), std::move(onFail), owner);
}

void OrvaneAdAdc::HTTPFetchTexture(engine::GameObject* parent, const std::string& url,
                                   TextureCallback onSuccess, FailCallback onFail) {
    engine::HttpOptions options;
    options.connectTimeout = 10s;
    options.requestTimeout = 10s;
    options.noCache = true;
    options.maxBodyBytes = kMaxPictureBytes;
    // Held as a Ref instead of a raw pointer, because the reply comes later and the tile may be
    // gone by then. Passing parent as the owner to Get also drops the answer in that case.
    const engine::Ref<engine::GameObject> tile(parent);
    auto finished = [tile, onSuccess = std::move(onSuccess), onFail](const engine::HttpResponse& response) {
        auto texture = engine::Texture::FromDownload(response.body);
        if (!texture) {
            if (onFail) onFail(std::string(kNotValidImage));
            return;
        }
        // The callback becomes the owner of the texture.
        if (onSuccess) onSuccess(tile.get(), std::move(texture));
    };
    Get(url, options, std::move(finished), std::move(onFail), parent);
}

void OrvaneAdAdc::Get(const std::string& uri, const engine::HttpOptions& options,
                      std::function<void(const engine::HttpResponse& response)> finished, FailCallback onFail,
                      const engine::Object* owner) {
    // Both callbacks move into the one handler, which runs at most one of them for a response.
    auto done = [finished = std::move(finished),
                 onFail = std::move(onFail)](const engine::HttpResponse& response) {
        switch (response.result) {
            case engine::HttpResult::Finished:
                // Finished means only that a reply came. A status such as 404 is logged and runs
                // neither callback, so a caller must not wait for one of them.
                if (!IsSuccessStatus(response.status)) {
                    engine::Log::Warning(
                        fmt::format("[OrvaneAdAdc]the endpoint answered status {}", response.status));
                    return;
                }
                finished(response);
                return;
            case engine::HttpResult::Error:
                // An empty error still gives a full message: "Request Finished with Error! No
                // Exception".
                Fail(onFail,
                     "Request Finished with Error! " +
                         (response.error.empty() ? std::string("No Exception") : response.error),
                     engine::LogLevel::Error);
                return;
            case engine::HttpResult::Aborted:
                // Logged as a warning, where the other transport failures count as errors.
                Fail(onFail, "Request Aborted!", engine::LogLevel::Warning);
                return;
            case engine::HttpResult::ConnectionTimedOut:
                Fail(onFail, "Connection Timed Out!", engine::LogLevel::Error);
                return;
            case engine::HttpResult::TimedOut:
                Fail(onFail, "Processing the request Timed Out!", engine::LogLevel::Error);
                return;
        }
    };
    engine::Http::Main().Get(uri, options, std::move(done), owner);
}

}  // namespace com::quenby::loomcraft
