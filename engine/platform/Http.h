#pragma once

#include "engine/core/Object.h"
#include "engine/platform/HttpOptions.h"
#include "engine/platform/HttpResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Web requests over libcurl's multi interface. Nothing runs on another thread of ours: `Pump`, called
// once a frame by the engine loop, moves every transfer along and delivers the completions, so a
// completion always runs on the main thread, between frames' updates, never inside `Get`.
class Http {
  public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const HttpResponse& response)>;

    Http();
    ~Http();  // drops every request in flight without calling back: its callers are going away too
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The client the engine loop pumps.
    static Http& Main();

    // A well-formed http or https URL: the only kind this client fetches.
    static bool IsWebUrl(const std::string& url);

    // Whether a request that began at `from` may follow a redirect to `to`: only to http or https,
    // never from https down to http, and to another host only when `redirects` allows it. Empty
    // when allowed, else why not.
    static std::string RedirectRefusal(const std::string& from, const std::string& to,
                                       HttpRedirects redirects);

    // One GET. Only http and https URLs are fetched; any other URL fails with an error at the next pump
    // without touching the network. The completion runs exactly once, unless the client is destroyed
    // or `Shutdown` first. With an owner (the requesting component or object), the request is dropped
    // without calling back once the owner is destroyed.
    RequestId Get(const std::string& url, const HttpOptions& options, Completion completion,
                  const Object* owner = nullptr);

    // Ends a request in flight; its completion reports `HttpResult::Aborted` at the next pump.
    void Abort(RequestId id);
    // Drops every request without calling back (engine shutdown).
    void Shutdown();

    void Pump();
    std::size_t InFlight() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
