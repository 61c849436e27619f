/*
 * Turns the program's arguments into LaunchOptions, or into one error text at the first argument
 * that does not fit. Parse walks the arguments once: it splits off an "=value", sets the plain
 * flags itself, and looks up the rest in the table behind ValueOptions. A table entry says how
 * many values its option takes and holds a lambda that checks them before writing to the options.
 * The rule that ties two options together is tested after the walk, so their order on the line
 * does not matter. Usage builds the help text and adds the scene names from the registry.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/LocalDateTime.h"
#include "engine/platform/Http.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {

// Inclusive limit for --window-scale: at 4 the window asked for is 2560 x 4544. The option's error
// text spells the 4 out, so both have to change together.
constexpr float kMaxWindowScale = 4.0f;

// What each option does; the scene names follow from the registry.
constexpr std::string_view kOptions =
    "usage: mirelund [--data-dir DIR] [--lang zh|en|th] [--scene NAME] [--seed N] [--headless] "
    "[--frames N]\n"
    "                [--input FILE] [--screenshot FILE] [--screenshot-every N DIR]\n"
    "                [--clock YYYY-MM-DDTHH:MM:SS] [--window-scale F] [--partner-endpoint URL] "
    "[--help]\n"
    "                [--content-server URL]\n"
    "                [--test-mode] [--debug-log-screen] [--debug-log]\n"
    "\n"
    "  --data-dir DIR           where saves, preferences and analytics go (default "
    "~/.local/share/mirelund)\n"
    "  --lang zh|en|th          the device language (default: from the locale)\n"
    "  --scene NAME             the scene to start in\n"
    "  --seed N                 seed of the random numbers (default: a new one each run)\n"
    "  --headless               no window: fixed 1/60 s frames\n"
    "  --frames N               stop after N frames (headless default: the last scripted frame, or "
    "1)\n"
    "  --input FILE             scripted input, one \"FRAME EVENT ARGS\" a line: down|move|up X Y,\n"
    "                           click NAME, key escape, pause, resume, focus on|off, quit, clock "
    "+SECONDS\n"
    "                           (X Y in 640 x 1136 reference units from the lower-left; FRAME counts\n"
    "                           the frames run before the event)\n"
    "  --screenshot FILE        PNG of the last frame\n"
    "  --screenshot-every N DIR a PNG every N frames into DIR\n"
    "  --clock T                start of the local clock; it then moves with frame time\n"
    "  --window-scale F         window size as a share of 640 x 1136 (default 0.75)\n"
    "  --partner-endpoint URL   https:// base of the partner's ad settings (default: none, the\n"
    "                           built-in ad pacing)\n"
    "  --content-server URL     http:// or https:// base of our own content server: the support\n"
    "                           page (and, in the standard edition, news and banner; default: none)\n"
    "  --test-mode              developer aids: the cheat panel in the zoo and the laboratory, the\n"
    "                           frame-rate display and the log view\n"
    "  --debug-log-screen       developer aids: the on-screen log overlay\n"
    "  --debug-log              debug lines in the log too (default: info and above)\n";

// Reads a number only if it fills the whole text. from_chars skips no spaces, takes no leading
// plus and ignores the locale, so "12x", " 12" and "+12" all give nullopt. A value outside the
// type's range does too: 4294967296 fails for a uint32_t, and so does "-1", since an unsigned type
// takes no minus sign.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

// One option that takes values: how many, and what it does with them (an error text, or empty).
struct ValueOption {
    // Parse calls apply with exactly this many values. The lambdas index v[0] and v[1] without a
    // check of their own, so the count must cover the highest index used.
    int count;
    // An empty result means success; a text ends the parse with that error. The values are views
    // into the caller's arguments, so whatever is kept is copied into the options.
    std::function<std::string(LaunchOptions&, std::span<const std::string_view>)> apply;
};

// The table is built on the first call and then shared. Parse calls this twice for one lookup and
// compares an iterator from one call with end() from the other, which works because both return
// the same map.
const std::map<std::string_view, ValueOption>& ValueOptions() {
    static const std::map<std::string_view, ValueOption> options = {
        {"--data-dir",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              // An empty value comes from "--data-dir=" or an empty argument. Stored, it would
              // read as "not given" and quietly select the default folder.
              if (v[0].empty()) return "--data-dir needs a folder";
              o.dataDir = std::string(v[0]);
              return {};
          }}},
        {"--lang",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              if (v[0] != "zh" && v[0] != "en" && v[0] != "th") {
                  return fmt::format("--lang takes zh, en or th, not \"{}\"", v[0]);
              }
              o.language = std::string(v[0]);
              return {};
          }}},
        {"--scene",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              if (v[0].empty()) return "--scene needs a scene name";
              // Checking against the registry here reports a mistyped scene before a run is set
              // up, with the valid names in the message.
              const std::vector<std::string> names = scenes::SceneNames();
              if (std::ranges::find(names, v[0]) == names.end())
                  return fmt::format("no scene \"{}\"; the scenes are {}", v[0], fmt::join(names, ", "));
              o.scene = std::string(v[0]);
              return {};
          }}},
        {"--seed",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              // The field is optional so that 0 is a usable seed: left empty, both kinds of run
              // draw a random one instead.
              const auto seed = ReadNumber<std::uint32_t>(v[0]);
              if (!seed)
                  return fmt::format("--seed takes a whole number from 0 to 4294967295, not \"{}\"", v[0]);
              o.seed = *seed;
              return {};
          }}},
        {"--frames",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              const auto frames = ReadNumber<int>(v[0]);
              if (!frames || *frames < 1)
                  return fmt::format("--frames takes a count of 1 or more, not \"{}\"", v[0]);
              o.frames = *frames;
              return {};
          }}},
        {"--input",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              if (v[0].empty()) return "--input needs a file";
              o.inputFile = std::string(v[0]);
              return {};
          }}},
        {"--screenshot",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              if (v[0].empty()) return "--screenshot needs a file";
              o.screenshot = std::string(v[0]);
              return {};
          }}},
        {"--screenshot-every",
         {2,
          [](LaunchOptions& o, auto v) -> std::string {
              // Both values are checked before either field is written. Zero is refused because
              // screenshotEvery = 0 is how the options say that no series was asked for.
              const auto every = ReadNumber<int>(v[0]);
              if (!every || *every < 1) {
                  return fmt::format("--screenshot-every takes a frame count of 1 or more, not \"{}\"", v[0]);
              }
              if (v[1].empty()) return "--screenshot-every needs a folder";
              o.screenshotEvery = *every;
              o.screenshotDir = std::string(v[1]);
              return {};
          }}},
        {"--clock",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              // Parsing serves as the check only; the text itself is kept and handed on to the
              // run.
              if (!engine::LocalDateTime::Parse(v[0])) {
                  return fmt::format("--clock takes YYYY-MM-DDTHH:MM:SS, not \"{}\"", v[0]);
              }
              o.clock = std::string(v[0]);
              return {};
          }}},
        {"--window-scale",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              const auto scale = ReadNumber<float>(v[0]);
              // from_chars also reads "nan" and "inf". NaN compares false with both limits, so the
              // range test alone would let it through.
              if (!scale || !std::isfinite(*scale) || *scale <= 0.0f || *scale > kMaxWindowScale) {
                  return fmt::format("--window-scale takes a number above 0 and up to 4, not \"{}\"", v[0]);
              }
              o.windowScale = *scale;
              return {};
          }}},
        {"--partner-endpoint",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              // Its answer sets the ad pacing, so it is only taken over an encrypted link.
              constexpr std::string_view kScheme = "https://";
              const std::string base(v[0]);
              const bool secure = base.starts_with(kScheme) && base.size() > kScheme.size();
              if (!base.empty() && (!secure || !engine::Http::IsWebUrl(base))) {
                  return fmt::format("--partner-endpoint takes an https:// address, not \"{}\"", v[0]);
              }
              o.partnerEndpoint = base;
              return {};
          }}},
        {"--content-server",
         {1,
          [](LaunchOptions& o, auto v) -> std::string {
              const std::string base(v[0]);
              // Plain http is accepted here, unlike for the partner endpoint. The prefix test
              // settles the scheme and IsWebUrl judges the address as a whole; an empty value
              // again means none.
              const bool web = base.starts_with("http://") || base.starts_with("https://");
              if (!base.empty() && (!web || !engine::Http::IsWebUrl(base))) {
                  return fmt::format("--content-server takes an http:// or https:// address, not \"{}\"",
                                     v[0]);
              }
              o.contentServer = base;
              return {};
          }}},
    };
    return options;
}

}  // namespace

// Stops at the first error and then returns no options, so a caller never sees a half-filled set.
// An option given twice keeps its last value: "--frames 5 --frames 9" runs 9 frames.
CommandLineResult CommandLine::Parse(std::span<const std::string_view> arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::vector<std::string_view> values;
        // Splits at the first "=", so a value may contain more of them, as a URL query does.
        // "--lang=" still adds one value, an empty one, which the option's own check then judges.
        // A name with a single dash is not split.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            values.push_back(name.substr(equals + 1));
            name = name.substr(0, equals);
        }
        if (name == "--help" || name == "-h") {
            if (!values.empty()) return {std::nullopt, "--help takes no value"};
            // Help does not end the walk: a bad argument after it still turns the result into an
            // error.
            options.help = true;
            continue;
        }
        if (name == "--headless") {
            if (!values.empty()) return {std::nullopt, "--headless takes no value"};
            options.headless = true;
            continue;
        }
        if (name == "--test-mode" || name == "--debug-log-screen" || name == "--debug-log") {
            if (!values.empty()) return {std::nullopt, fmt::format("{} takes no value", name)};
            (name == "--test-mode"          ? options.testMode
             : name == "--debug-log-screen" ? options.debugLogScreen
                                            : options.debugLog) = true;
            continue;
        }
        const auto found = ValueOptions().find(name);
        if (found == ValueOptions().end()) {
            // A word without a dash is more likely a stray value than a mistyped option, so the
            // two get different messages.
            if (!name.starts_with("-"))
                return {std::nullopt, fmt::format("unexpected argument \"{}\"", name)};
            return {std::nullopt, fmt::format("unknown option \"{}\"", name)};
        }
        // A value given with "=" counts towards the total: in "--screenshot-every=10 shots" the
        // "10" is already there and the loop below takes "shots". A single dash does not stop that
        // loop, so "--frames -5" reaches the option's own check and gets its more exact message.
        const auto wanted = static_cast<std::size_t>(found->second.count);
        // The next option is never a value ("--data-dir --headless" misses its folder); a value that
        // starts with "--" is given as "--name=value".
        while (values.size() < wanted && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
            values.push_back(arguments[++i]);
        // Only too few is possible here: "=" gives at most one value, each table entry wants at
        // least one, and the loop stops at the wanted count.
        if (values.size() != wanted) {
            return {std::nullopt, fmt::format("{} needs {} value{}", name, wanted, wanted == 1 ? "" : "s")};
        }
        if (std::string error = found->second.apply(options, values); !error.empty())
            return {std::nullopt, error};
    }
    // Scripted input drives fixed frames; a window's frames follow the wall clock.
    if (!options.inputFile.empty() && !options.headless)
        return {std::nullopt, "--input works with --headless only"};
    return {options, {}};
}

// kOptions ends with a line break of its own, so the one in the format leaves a blank line before
// the scene names.
std::string CommandLine::Usage() {
    return fmt::format("{}\n  scenes for --scene: {}\n", kOptions, fmt::join(scenes::SceneNames(), ", "));
}

}  // namespace app
