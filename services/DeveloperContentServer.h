#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "foundation/Kihon.h"

// Our own content server: the news list, the banner list and pictures, and the support page, all
// under "/ad_jisya/<game number>/". Its base (scheme and host) is a setting; while it is empty no
// request is made and the news and banner stay hidden.
class DeveloperContentServer {
  public:
    using Rows = std::vector<std::vector<std::string>>;

    // A list longer than this is not one of ours.
    static constexpr std::size_t kMaxLines = 100;
    static constexpr std::size_t kMaxListBytes = 64 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr std::string_view kNotAList = "URLがない";

    // The partner edition shows neither news nor banner; the standard edition's runs turn this off.
    static inline bool partnerEdition = My_Date_Constants::Kihon::Orvane;

    // "http://host" or "https://host" (a trailing slash is dropped); anything else switches the
    // server off, with a log line.
    static void SetBase(std::string base);
    static const std::string& Base();
    static bool Enabled() { return !Base().empty(); }

    // The address of a file of this game's folder ("/news.csv"); empty while the server is off.
    static std::string Url(std::string_view file);
    // The support page, with the doubled slash the server has always been asked with.
    static std::string SupportUrl();

    // Lines split on line feeds and carriage returns (empty lines dropped), columns on ",". More
    // than kMaxLines lines is not a list.
    static std::optional<Rows> ParseList(std::string_view text);

    // One GET of a list; `onList` gets its rows, every failure is logged (the transport's text, or
    // kNotAList) and ends there. The answer is dropped once `owner` is destroyed.
    static void GetList(std::string_view file, const engine::Object* owner, std::function<void(Rows)> onList);
    // One GET of a PNG or JPEG within the engine's download bounds; a failure is logged and ends there.
    static void GetPicture(std::string_view file, const engine::Object* owner,
                           std::function<void(std::unique_ptr<engine::Texture>)> onPicture);

  private:
    inline static std::string base;
};
