#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/HttpOptions.h"
#include "engine/platform/HttpResponse.h"
#include "engine/render/Texture.h"
#include "framework/webview/WebAdInfo.h"

namespace com::quenby::loomcraft {

// The partner's ad endpoint: one GET of "/ads/" per call, answered on the main thread. Its base
// (scheme and host) is a setting; while it is empty every fetch fails at once and callers keep
// their defaults.
class OrvaneAdAdc {
  public:
    using WebAdInfo = webview::WebAdInfo;
    using FailCallback = std::function<void(const std::string& message)>;

    using TextureCallback =
        std::function<void(engine::GameObject* parent, std::unique_ptr<engine::Texture> texture)>;

    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr std::string_view kNotValidImage = "not a valid image";
    static constexpr std::string_view kNotValidJson = "not a valid json";
    static constexpr std::string_view kNoEndpoint = "no partner endpoint set";

    // "https://host" (a trailing slash is dropped); an empty text or one that is not a web address
    // switches the endpoint off.
    static void SetEndpointBase(std::string base);
    static const std::string& EndpointBase();

    // The owner, when given, drops the answer once it is destroyed.
    static void FetchOrvaneAdcInfo(const std::string& packageName, const std::string& channelName,
                                   std::function<void(const WebAdInfo& info)> onSuccess, FailCallback onFail,
                                   const engine::Object* owner = nullptr);
    // One GET of a JSON object's text; a reply with another status than success ends silently.
    static void HTTPReqJson(const std::string& uri, std::function<void(const std::string& text)> onSuccess,
                            FailCallback onFail, const engine::Object* owner = nullptr);
    // One GET of a recommended game's picture (PNG or JPEG) for the tile under `parent`; the answer
    // is dropped once `parent` is destroyed.
    static void HTTPFetchTexture(engine::GameObject* parent, const std::string& url,
                                 TextureCallback onSuccess, FailCallback onFail);
    static void FetchIDFA() {}

    // The request of FetchOrvaneAdcInfo, its values percent-encoded.
    static std::string AdsUrl(std::string_view packageName, std::string_view channelName);
    // The reply's end without its trailing "\r\n ;,", when it is then a braced object.
    static std::optional<std::string> TrimmedObject(std::string text);
    // The query value form of a text: everything but letters, digits and "-._~" as %XX.
    static std::string PercentEncode(std::string_view value);

  private:
    // One GET; `finished` gets a reply of a success status, `onFail` every transport failure.
    static void Get(const std::string& uri, const engine::HttpOptions& options,
                    std::function<void(const engine::HttpResponse& response)> finished, FailCallback onFail,
                    const engine::Object* owner);

    inline static std::string endpointBase;
};

}  // namespace com::quenby::loomcraft
