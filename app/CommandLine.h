#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// What the command line asks of a run of `mirelund`.
struct LaunchOptions {
    std::filesystem::path dataDir;  // empty: the XDG data folder
    std::string language;           // "zh", "en" or "th"; empty: from the locale
    std::string scene;              // empty: the start scene
    std::optional<std::uint32_t> seed;
    bool headless = false;
    std::optional<int> frames;
    std::filesystem::path inputFile;
    std::filesystem::path screenshot;
    int screenshotEvery = 0;
    std::filesystem::path screenshotDir;
    std::string clock;  // "YYYY-MM-DDTHH:MM:SS", checked
    float windowScale = 0.75f;
    std::string partnerEndpoint;  // "https://host"; empty: no remote ad settings
    std::string contentServer;    // "http(s)://host" of our content server; empty: none
    bool debugLog = false;        // debug lines in the log too
    bool help = false;
    bool testMode = false;        // the developer aids of a test-mode run
    bool debugLogScreen = false;  // the on-screen log overlay
};

struct CommandLineResult {
    std::optional<LaunchOptions> options;
    std::string error;  // set when options is empty
};

class CommandLine {
  public:
    // The arguments after the program name. "--name value" and "--name=value" both work.
    static CommandLineResult Parse(std::span<const std::string_view> arguments);
    static std::string Usage();
};

}  // namespace app
