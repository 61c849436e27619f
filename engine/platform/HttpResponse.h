#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a request ended. A finished request carries the server's status, whatever it is; the other
// states never reached a complete reply.
enum class HttpResult { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

std::string_view ToString(HttpResult result);

struct HttpResponse {
    std::string url;
    HttpResult result = HttpResult::Error;
    long status = 0;    // HTTP status of a finished request, 0 otherwise
    std::string error;  // transport error text, empty when finished
    std::vector<std::uint8_t> body;

    std::string Text() const { return {body.begin(), body.end()}; }
};

}  // namespace engine
