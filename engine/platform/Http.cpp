/*
 * Runs GET requests through one libcurl multi handle, driven wholly by Pump. Get puts a transfer
 * in the running map, or straight into the ended list when it cannot start; Pump advances the
 * running ones, sorts out results and redirects, moves finished ones to the ended list and then
 * calls their completions. Abort takes the same way out through the ended list, while Shutdown
 * empties both without reporting. A transfer must be detached from the multi handle before it is
 * destroyed, since destroying it frees its easy handle.
 */
#include "engine/platform/Http.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Each client calls this before it makes a handle; the once flag keeps a second client from
// running the global setup again.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// The tenth redirect of a request is still followed, the eleventh ends it with an error.
constexpr long kMostRedirects = 10;

// One part (lower case, as libcurl gives scheme and host) of a URL that libcurl can parse; empty when
// it cannot.
std::string PartOf(const std::string& url, CURLUPart part) {
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    // With no flags set, libcurl rejects text without a scheme and schemes it does not support, so
    // those give an empty part too.
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* text = nullptr;
    if (curl_url_get(handle.get(), part, &text, 0) != CURLUE_OK) return {};
    std::string result(text);
    // libcurl allocated the text, so it is copied first and released with curl_free.
    curl_free(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string SchemeOf(const std::string& url) {
    return PartOf(url, CURLUPART_SCHEME);
}

}  // namespace

std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Finished:
            return "finished";
        case HttpResult::Error:
            return "error";
        case HttpResult::Aborted:
            return "aborted";
        case HttpResult::ConnectionTimedOut:
            return "connection timed out";
        case HttpResult::TimedOut:
            return "timed out";
    }
    // Reached only by a value outside the enum; having no default above lets the compiler warn
    // when a new result is not handled.
    return "error";
}

namespace {

// One request from Get to its completion. libcurl holds raw pointers to this object and its error
// buffer, so it must stay at one address: it lives on the heap, and only the unique_ptr moves
// between the running map and the ended list.
struct Transfer {
    Http::RequestId id = 0;
    Http::Completion completion;
    std::shared_ptr<const Object::LifeToken> owner;  // null: nobody to outlive
    HttpResponse response;
    std::size_t maxBodyBytes = 0;
    bool oversize = false;
    HttpRedirects redirects = HttpRedirects::SameHost;
    long redirectsFollowed = 0;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before the bytes are added, so the body never grows past the limit; a body of
    // exactly maxBodyBytes is accepted. The flag lets Conclude tell this stop from other write
    // errors.
    if (transfer.response.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.oversize = true;
        return 0;  // makes libcurl stop the transfer with a write error
    }
    transfer.response.body.insert(transfer.response.body.end(), data, data + bytes);
    return bytes;
}

// libcurl refuses negative times; a negative setting means none, as 0 does.
long Milliseconds(std::chrono::milliseconds duration) {
    return static_cast<long>(std::max<std::int64_t>(0, duration.count()));
}

// Asks the shared life token, not the owner itself, so it can be called after the owner is
// destroyed.
bool Orphaned(const Transfer& transfer) {
    return transfer.owner && !transfer.owner->alive;
}

// Clears the status and any part of the body already received, so that a completion never takes a
// broken reply for a whole one. The url stays, to tell which request failed.
void Fail(HttpResponse& response, HttpResult result, std::string error) {
    response.result = result;
    response.error = std::move(error);
    response.status = 0;
    response.body.clear();
}

}  // namespace

// A request is in running or in ended, never in both, and Pump takes it out of ended just before
// reporting it. Ids count up from 1 and are not reused.
struct Http::State {
    CURLM* multi = nullptr;
    RequestId nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> running;
    // Ended but not yet reported; reported in order at the next pump.
    std::vector<std::unique_ptr<Transfer>> ended;

    // Requests whose owner is gone end quietly: nobody is left to hear them.
    void DropOrphans() {
        for (auto it = running.begin(); it != running.end();) {
            if (!Orphaned(*it->second)) {
                ++it;
                continue;
            }
            // Detached first, because the erase destroys the transfer and with it the easy handle.
            Detach(*it->second);
            it = running.erase(it);
        }
    }

    void Detach(Transfer& transfer) {
        if (transfer.easy) curl_multi_remove_handle(multi, transfer.easy.get());
    }

    // Redirects are followed here, not by libcurl, so that each hop can be checked before it is made.
    // True when the transfer goes on at the new address.
    bool FollowRedirect(Transfer& transfer) {
        // Relies on Conclude having just filled in the result and status. On false the response is
        // final: either the reply as it came or the error set here.
        HttpResponse& response = transfer.response;
        if (response.result != HttpResult::Finished || response.status < 300 || response.status > 399)
            return false;
        char* location = nullptr;
        // With following switched off, libcurl gives the absolute address it would have gone to,
        // relative locations resolved. There is none when the reply names no location, such as a
        // plain 304, which is then reported as finished.
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (!location) return false;
        // The string belongs to the easy handle, so it is copied before the handle is given a new
        // address.
        const std::string next(location);
        // response.url stays the address first asked for, so each hop is judged against the start
        // of the chain and not against the hop before it.
        std::string refusal = Http::RedirectRefusal(response.url, next, transfer.redirects);
        if (refusal.empty() && transfer.redirectsFollowed >= kMostRedirects)
            refusal = fmt::format("more than {} redirects", kMostRedirects);
        if (!refusal.empty()) {
            Log::Warning(
                fmt::format("Http: {}: redirect to {} not followed: {}", response.url, next, refusal));
            Fail(response, HttpResult::Error, fmt::format("redirect to {} not followed: {}", next, refusal));
            return false;
        }
        ++transfer.redirectsFollowed;
        // A finished handle starts again only when removed and added back. Its other options, such
        // as the headers and the body limit, stay set.
        curl_multi_remove_handle(multi, transfer.easy.get());
        curl_easy_setopt(transfer.easy.get(), CURLOPT_URL, next.c_str());
        // The redirect's own body must not end up in front of the final one or count towards its
        // limit.
        response.body.clear();
        response.status = 0;
        transfer.oversize = false;
        transfer.errorText[0] = '\0';
        if (curl_multi_add_handle(multi, transfer.easy.get()) != CURLM_OK) {
            Fail(response, HttpResult::Error, "libcurl could not follow a redirect");
            return false;
        }
        return true;
    }

    // Turns libcurl's code into the response. Any complete reply counts as finished, so a 404
    // arrives here as CURLE_OK with its status and body kept.
    void Conclude(Transfer& transfer, CURLcode code) {
        HttpResponse& response = transfer.response;
        CURL* easy = transfer.easy.get();
        if (code == CURLE_OK) {
            response.result = HttpResult::Finished;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            return;
        }
        const std::string curlText =
            transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
        // Tested before the general case, as WriteBody's stop would otherwise be reported as a
        // mere write error.
        if (transfer.oversize || code == CURLE_FILESIZE_EXCEEDED) {
            Fail(response, HttpResult::Error,
                 fmt::format("reply body larger than {} bytes", transfer.maxBodyBytes));
            return;
        }
        // libcurl has one code for both time limits, so how far the connection got decides which
        // result is given.
        if (code == CURLE_OPERATION_TIMEDOUT) {
            Fail(response, Connected(easy) ? HttpResult::TimedOut : HttpResult::ConnectionTimedOut, curlText);
            return;
        }
        Fail(response, HttpResult::Error, curlText);
    }

    // The connect time stays 0 until a connection is made, but can also be 0 on a reused one,
    // where the bytes of the request sent show that it was there. With both at 0 the server was
    // never reached.
    static bool Connected(CURL* easy) {
        curl_off_t connectTime = 0;
        long requestBytes = 0;
        curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectTime);
        curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestBytes);
        return connectTime > 0 || requestBytes > 0;
    }
};

Http::Http() : state_(std::make_unique<State>()) {
    InitCurlOnce();
    state_->multi = curl_multi_init();
    // The client stays usable without the handle: Get then fails each request through its
    // completion and Pump skips libcurl.
    if (!state_->multi) Log::Error("Http: libcurl could not create its multi handle; requests will fail");
}

Http::~Http() {
    // The easy handles have to be detached and freed before the multi handle is cleaned up.
    Shutdown();
    if (state_->multi) curl_multi_cleanup(state_->multi);
}

Http& Http::Main() {
    static Http main;
    // Completions land after Update, before delayed calls and routines, so a routine waiting on a
    // reply sees it in the frame it arrived. A reset leaves nobody to call back.
    static const bool hooked = [] {
        Engine::AddHook(FramePhase::AfterUpdate, [] { main.Pump(); });
        Engine::AddResetHook([] { main.Shutdown(); });
        return true;
    }();
    (void)hooked;
    return main;
}

bool Http::IsWebUrl(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    return scheme == "http" || scheme == "https";
}

std::string Http::RedirectRefusal(const std::string& from, const std::string& to, HttpRedirects redirects) {
    if (!IsWebUrl(to)) return "only http and https are followed";
    // Comes before the host rule, so AnyHost does not lift it. Only host names are compared below:
    // going from http to https on the same host is allowed, and so is a change of port.
    if (SchemeOf(from) == "https" && SchemeOf(to) != "https")
        return "an https request never goes on over http";
    if (redirects == HttpRedirects::SameHost && PartOf(from, CURLUPART_HOST) != PartOf(to, CURLUPART_HOST))
        return "another host";
    return {};
}

// Every path returns a fresh id, and failures are queued in ended instead of being reported here,
// so the caller has the id before its completion runs.
Http::RequestId Http::Get(const std::string& url, const HttpOptions& options, Completion completion,
                          const Object* owner) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = state_->nextId++;
    transfer->completion = std::move(completion);
    if (owner) transfer->owner = owner->lifeToken();
    transfer->response.url = url;
    transfer->maxBodyBytes = options.maxBodyBytes;
    transfer->redirects = options.redirects;
    const RequestId id = transfer->id;

    if (!IsWebUrl(url)) {
        Fail(transfer->response, HttpResult::Error,
             fmt::format("only http and https URLs are fetched, not \"{}\"", url));
        Log::Warning("Http: " + transfer->response.error);
        state_->ended.push_back(std::move(transfer));
        return id;
    }

    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    if (!easy || !state_->multi) {
        Fail(transfer->response, HttpResult::Error, "libcurl could not start a request");
        state_->ended.push_back(std::move(transfer));
        return id;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.requestTimeout));
    // Refuses a reply whose announced length is over the limit; WriteBody catches those that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Lets Pump get from a bare easy handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (options.noCache) {
        curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
        headers = curl_slist_append(headers, "Pragma: no-cache");
        // libcurl does not copy the list, so the transfer keeps it for as long as the handle may
        // use it.
        transfer->headers.reset(headers);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }
    if (curl_multi_add_handle(state_->multi, easy) != CURLM_OK) {
        Fail(transfer->response, HttpResult::Error, "libcurl could not start a request");
        state_->ended.push_back(std::move(transfer));
        return id;
    }
    state_->running.emplace(id, std::move(transfer));
    return id;
}

// Does nothing for an id that is unknown, already reported or waiting in ended, so a request that
// has finished keeps its real result.
void Http::Abort(RequestId id) {
    auto found = state_->running.find(id);
    if (found == state_->running.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    state_->running.erase(found);
    state_->Detach(*transfer);
    Fail(transfer->response, HttpResult::Aborted, "aborted");
    state_->ended.push_back(std::move(transfer));
}

void Http::Shutdown() {
    for (auto& [id, transfer] : state_->running)
        state_->Detach(*transfer);
    state_->running.clear();
    state_->ended.clear();
}

void Http::Pump() {
    state_->DropOrphans();
    if (state_->multi && !state_->running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(state_->multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(state_->multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* user = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
            auto found = state_->running.find(static_cast<Transfer*>(user)->id);
            if (found == state_->running.end()) continue;
            Transfer& running = *found->second;
            // Must come before any call that removes the handle, since the message does not
            // outlive that.
            state_->Conclude(running, message->data.result);
            // On true the transfer stays in running under the same id and a later message will
            // conclude it.
            if (state_->FollowRedirect(running)) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            state_->running.erase(found);
            state_->Detach(*transfer);
            state_->ended.push_back(std::move(transfer));
        }
    }
    // A completion may start or abort requests: report from a batch of our own.
    std::vector<std::unique_ptr<Transfer>> batch = std::exchange(state_->ended, {});
    for (auto& transfer : batch) {
        // The owner is checked again because an earlier completion in this batch may have
        // destroyed it.
        if (transfer->completion && !Orphaned(*transfer)) transfer->completion(transfer->response);
    }
}

// Counts ended requests until Pump takes them for reporting, so one that failed inside Get is
// included.
std::size_t Http::InFlight() const {
    return state_->running.size() + state_->ended.size();
}

}  // namespace engine
