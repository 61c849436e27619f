/*
 * Builds addresses under one stored base and fetches lists and pictures from them. SetBase decides
 * whether the server is on: an unusable address is stored as empty, Url then returns an empty
 * string, and both getters stop before making a request. An answer passes the status check, then
 * parsing or decoding, and just a good result reaches the caller's callback. Callers hear nothing
 * of a failure, so they must set up their empty state before they ask.
 */
#include "services/DeveloperContentServer.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"

namespace {

using namespace std::chrono_literals;

engine::HttpOptions Options(std::size_t maxBytes) {
    engine::HttpOptions options;
    options.connectTimeout = 10s;
    options.requestTimeout = 20s;
    options.maxBodyBytes = maxBytes;
    return options;
}

// Transfer and status are judged separately: a Finished answer with status 404 is still a failure
// and is logged with its code and address, while an unfinished one is logged with the transport's
// error text.
bool Succeeded(const engine::HttpResponse& response) {
    if (response.result == engine::HttpResult::Finished && response.status >= 200 && response.status <= 299)
        return true;
    if (response.result == engine::HttpResult::Finished)
        engine::Log::Warning(fmt::format("HTTP {} for {}", response.status, response.url));
    else
        engine::Log::Warning(response.error.empty() ? std::string("request failed") : response.error);
    return false;
}

}  // namespace

void DeveloperContentServer::SetBase(std::string value) {
    while (!value.empty() && value.back() == '/')
        value.pop_back();
    const bool web = value.starts_with("http://") || value.starts_with("https://");
    // An empty value is the regular way to switch the server off and is stored without the error
    // line.
    if (!value.empty() && (!web || !engine::Http::IsWebUrl(value))) {
        engine::Log::Error("the content server is not an http or https address; news and banner stay off");
        value.clear();
    }
    base = std::move(value);
}

const std::string& DeveloperContentServer::Base() {
    return base;
}

std::string DeveloperContentServer::Url(std::string_view file) {
    if (base.empty()) return {};
    // `file` must bring its own leading slash, as "/news.csv" does; none is added between folder
    // and file.
    return fmt::format("{}/ad_jisya/{}{}", base, My_Date_Constants::Kihon::Ad_jisya_nam, file);
}

std::string DeveloperContentServer::SupportUrl() {
    if (base.empty()) return {};
    return fmt::format("{}/ad_jisya//{}/support.html", base, My_Date_Constants::Kihon::Ad_jisya_nam);
}

std::optional<DeveloperContentServer::Rows> DeveloperContentServer::ParseList(std::string_view text) {
    Rows rows;
    std::size_t at = 0;
    while (at < text.size()) {
        // The text is cut at either line break character, and the last line ends with the text.
        // "a\r\nb" gives "a", then an empty piece that is skipped, then "b".
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        if (rows.size() == kMaxLines) return std::nullopt;
        std::vector<std::string>& columns = rows.emplace_back();
        std::size_t from = 0;
        // Each kept line yields at least one column, so callers may use front() on a row. Empty
        // columns stay: "a,,b" gives "a", "" and "b".
        while (true) {
            const std::size_t comma = line.find(',', from);
            columns.emplace_back(
                line.substr(from, comma == std::string_view::npos ? line.npos : comma - from));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
    }
    return rows;
}

void DeveloperContentServer::GetList(std::string_view file, const engine::Object* owner,
                                     std::function<void(Rows)> onList) {
    const std::string url = Url(file);
    if (url.empty()) return;
    auto done = [onList = std::move(onList)](const engine::HttpResponse& response) {
        if (!Succeeded(response)) return;
        auto rows = ParseList(response.Text());
        if (!rows) {
            engine::Log::Info(std::string(kNotAList));
            return;
        }
        onList(std::move(*rows));
    };
    engine::Http::Main().Get(url, Options(kMaxListBytes), std::move(done), owner);
}

void DeveloperContentServer::GetPicture(std::string_view file, const engine::Object* owner,
                                        std::function<void(std::unique_ptr<engine::Texture>)> onPicture) {
    const std::string url = Url(file);
    if (url.empty()) return;
    auto done = [onPicture = std::move(onPicture)](const engine::HttpResponse& response) {
        if (!Succeeded(response)) return;
        auto picture = engine::Texture::FromDownload(response.body);
        // A picture that passes here is neither null nor empty, and the callback takes ownership
        // of it.
        if (!picture || picture->empty()) return;  // FromDownload logged why
        onPicture(std::move(picture));
    };
    engine::Http::Main().Get(url, Options(kMaxPictureBytes), std::move(done), owner);
}
