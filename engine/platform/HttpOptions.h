#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

// Where a redirect may lead. A request made over https never follows one to plain http, whatever
// this says.
enum class HttpRedirects { SameHost, AnyHost };

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    // Covers the whole transfer, a slowly streamed body included; 0 waits for ever.
    std::chrono::milliseconds requestTimeout{30'000};
    // Ask every cache on the way for a fresh copy.
    bool noCache = false;
    // A reply body past this size ends the request with an error instead of filling memory.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
    HttpRedirects redirects = HttpRedirects::SameHost;
};

}  // namespace engine
