#include "engine/platform/OpenURL.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/OpenURLRecorder.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

constexpr std::array kStoreSchemes = {"market", "itms", "itms-apps", "itms-appss", "amzn", "samsungapps"};

// The scheme in lower case, as far as the characters before the first ':' can be one.
std::string SchemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    const bool wellFormed =
        std::isalpha(static_cast<unsigned char>(scheme[0])) &&
        std::all_of(scheme.begin(), scheme.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        });
    if (!wellFormed) return {};
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return scheme;
}

bool IsStoreScheme(const std::string& scheme) {
    return std::find(kStoreSchemes.begin(), kStoreSchemes.end(), scheme) != kStoreSchemes.end();
}

// The link goes to xdg-open as one argument of its own; no shell ever sees it.
bool Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failure = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0) {
        Log::Warning(
            fmt::format("OpenURL: could not start xdg-open for {}: {}", url, std::strerror(failure)));
        return false;
    }
    // xdg-open hands over to the browser and exits; reap it so it leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool OpenURL(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (IsStoreScheme(scheme)) {
        Log::Info("OpenURL: store links do not open on the desktop: " + url);
        return false;
    }
    if (!Http::IsWebUrl(url)) {
        Log::Warning("OpenURL: refused, only http and https links open: " + url);
        return false;
    }
    if (auto* recorder = OpenURLRecorder::Current()) {
        recorder->Record(url);
        return true;
    }
    return Launch(url);
}

}  // namespace engine
