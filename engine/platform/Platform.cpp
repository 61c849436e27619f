/*
 * Keeps the device settings in one process-wide state object that the static getters and setters
 * share, without locking. Most calls just read or write a field; the data folder and the language
 * are worked out when asked for, from an explicit setting first and the environment after it. Quit
 * changes nothing here but queues an input event.
 */
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kReferenceWidth = 640;
constexpr int kReferenceHeight = 1136;
constexpr std::string_view kDefaultBundleId = "com.mirelund.zoo";

// The initial values here are the defaults that Reset returns to, so a new setting needs its
// default in this struct.
struct PlatformState {
    std::filesystem::path dataFolder;
    bool dataFolderReady = false;
    bool dataFolderReported = false;  // a folder that cannot be made is logged once, not at every use
    std::string languageOverride;
    std::string bundleId{kDefaultBundleId};
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int screenWidth = kReferenceWidth;
    int screenHeight = kReferenceHeight;
    bool keepAwake = false;
    bool splashFinished = true;
    int vSyncCount = 1;
    // Not above 0, so FramePacer::FrameRate falls back to its default of 60.
    int targetFrameRate = -1;
};

// Built on first use, so it is ready even for a call made while other static objects are being set
// up.
PlatformState& State() {
    static PlatformState state;
    return state;
}

// An unset variable and an empty one look the same to the callers.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string LocaleCode() {
    // In the order POSIX gives them: the first that is not empty wins, so LANG counts only when
    // the other two are unset or empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = EnvOrEmpty(name);
        if (!value.empty()) return value;
    }
    return {};
}

}  // namespace

std::filesystem::path Platform::DefaultDataFolder() {
    const std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    // A relative path is passed over, as it would make the folder depend on where the game was
    // started.
    if (!xdg.empty() && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "mirelund";
    const std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "mirelund";
    Log::Warning("Platform: neither XDG_DATA_HOME nor HOME is set; keeping data in the temporary folder");
    std::error_code error;
    // The overload with an error code does not throw when there is no usable temporary folder;
    // /tmp stands in for it.
    auto temp = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : temp) / "mirelund";
}

// Returns the path even when the folder could not be made, so callers must expect their file
// operations to fail. Until it succeeds, each call tries again.
std::filesystem::path Platform::dataFolder() {
    auto& s = State();
    if (s.dataFolder.empty()) s.dataFolder = DefaultDataFolder();
    if (!s.dataFolderReady) {
        std::error_code error;
        std::filesystem::create_directories(s.dataFolder, error);
        if (error && !s.dataFolderReported) {
            Log::Error(fmt::format("Platform: cannot create data folder {}: {}; nothing is saved",
                                   s.dataFolder.string(), error.message()));
            s.dataFolderReported = true;
        } else if (!error) {
            s.dataFolderReady = true;
        }
    }
    return s.dataFolder;
}

void Platform::SetDataFolder(std::filesystem::path folder) {
    State().dataFolder = std::move(folder);
    // Both flags belong to the old folder: cleared, they let the new one be created and a failure
    // be logged afresh. An empty path brings back the default folder at the next use.
    State().dataFolderReady = false;
    State().dataFolderReported = false;
}

// Only the part before the first separator counts, in lower case: "th_TH.UTF-8" gives "th" and so
// Thai, while "C" or an empty code gives Other.
SystemLanguage Platform::LanguageFromCode(std::string_view code) {
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (lang == "zh") return SystemLanguage::Chinese;
    if (lang == "en") return SystemLanguage::English;
    if (lang == "th") return SystemLanguage::Thai;
    if (lang == "ja") return SystemLanguage::Japanese;
    return SystemLanguage::Other;
}

SystemLanguage Platform::systemLanguage() {
    const auto& override = State().languageOverride;
    return LanguageFromCode(override.empty() ? LocaleCode() : override);
}

void Platform::SetLanguageOverride(std::string code) {
    State().languageOverride = std::move(code);
}

const std::string& Platform::bundleIdentifier() {
    return State().bundleId;
}

NetworkReachability Platform::internetReachability() {
    return State().reachability;
}
void Platform::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

int Platform::screenWidth() {
    return State().screenWidth;
}
int Platform::screenHeight() {
    return State().screenHeight;
}

void Platform::SetScreenSize(int width, int height) {
    // Refuses the pair as a whole, so the last good width and height stay together and neither is
    // ever 0 or less.
    if (width <= 0 || height <= 0) {
        Log::Warning(fmt::format("Platform: screen size {} x {} refused", width, height));
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
}

bool Platform::keepAwake() {
    return State().keepAwake;
}
void Platform::SetKeepAwake(bool keepAwake) {
    State().keepAwake = keepAwake;
}

int Platform::vSyncCount() {
    return State().vSyncCount;
}
void Platform::SetVSyncCount(int count) {
    State().vSyncCount = count;
}
int Platform::targetFrameRate() {
    return State().targetFrameRate;
}
void Platform::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Platform::splashFinished() {
    return State().splashFinished;
}
void Platform::SetSplashFinished(bool finished) {
    State().splashFinished = finished;
}

void Platform::Quit() {
    Input::Enqueue(InputEvent::Of(InputEvent::Type::Quit));
}

void Platform::Reset() {
    // Also forgets the data folder and its flags, so the next use works out the default again.
    State() = PlatformState{};
}

}  // namespace engine
