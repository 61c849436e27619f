#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { Chinese, English, Thai, Japanese, Other };
enum class RuntimePlatform { Linux, Android, IPhone };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game asks of the device: where its files live, its language, platform, network and
// screen. The app fills the settings from the command line; tests set them directly.
class Platform {
  public:
    // --data-dir, else $XDG_DATA_HOME/mirelund, else ~/.local/share/mirelund; created on first use.
    static std::filesystem::path dataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DefaultDataFolder();

    // --lang (a code such as "ja" or "th_TH") wins over the locale variables.
    static SystemLanguage systemLanguage();
    static void SetLanguageOverride(std::string code);
    static SystemLanguage LanguageFromCode(std::string_view code);

    static RuntimePlatform runtimePlatform() { return RuntimePlatform::Linux; }
    static std::string_view platformName() { return "Linux"; }

    static const std::string& bundleIdentifier();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Window size in pixels, kept up to date by the backend.
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    // The game asks the screen not to sleep; the backend applies it.
    static bool keepAwake();
    static void SetKeepAwake(bool keepAwake);

    // The frame pacing a game asks for: vertical syncs a frame (0: present without waiting for the
    // display) and frames a second (0 or below: 60). The window keeps to both (see FramePacer).
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The desktop shows no splash screen, so it counts as finished unless a backend says otherwise.
    static bool splashFinished();
    static void SetSplashFinished(bool finished);

    // Asks the engine to quit: components hear OnApplicationQuit next frame, then the loop ends.
    static void Quit();

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
