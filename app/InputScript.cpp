/*
 * Turns a text script of timed input events into a list ordered by frame, gathering an error text
 * for each bad line instead of stopping at the first. Load reads a file and hands its text to
 * Parse, which cuts it into lines, reads the leading frame number and leaves the rest of the line
 * to ParseEvent. Good lines are kept even when others fail, so a caller has to look at errors to
 * know whether the script is whole. Limits on frame and clock values are applied here, before an
 * event is stored.
 */
#include "app/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/ByteOrderMark.h"

namespace app {

namespace {

constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
// Past these the frame count and the local clock would overflow; no script needs half of either.
constexpr int kMaxFrame = 999'999'999;                    // about 190 days of frames
constexpr double kMaxClockSeconds = 100.0 * 366 * 86400;  // a century, over all clock lines together

// Dropping '\r' here lets files with CRLF line ends parse like those with LF. Blank text gives an
// empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Runs of blanks count as one separator, so no word is empty. The words are views into text and
// live no longer than it does.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        const auto end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole text must be the number: "12" is read, "12x" and "" are refused, and so is a value too
// large for Number. from_chars takes no leading '+' or blanks.
template <class Number>
bool Read(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && stop == end && !text.empty();
}

// The words after the event, or an error text.
std::string ParseEvent(std::string_view event, const std::vector<std::string_view>& args,
                       std::string_view rest, ScriptedEvent& out) {
    using Kind = ScriptedEvent::Kind;
    if (event == "down" || event == "move" || event == "up") {
        out.kind = event == "down" ? Kind::Down : event == "move" ? Kind::Move : Kind::Up;
        float x = 0, y = 0;
        // from_chars also accepts "inf" and "nan" for a float, hence the finite checks.
        if (args.size() != 2 || !Read(args[0], x) || !Read(args[1], y) || !std::isfinite(x) ||
            !std::isfinite(y)) {
            return fmt::format("\"{}\" takes X Y", event);
        }
        out.point = {x, y};
        return {};
    }
    if (event == "click") {
        out.kind = Kind::Click;
        // The name is taken from the raw rest of the line, not from args, so blanks inside an
        // object name survive as written.
        out.name = std::string(Trim(rest));
        return out.name.empty() ? "\"click\" takes an object name" : "";
    }
    if (event == "key") {
        out.kind = Kind::Escape;
        return args.size() == 1 && args[0] == "escape" ? "" : "\"key\" takes escape";
    }
    if (event == "focus") {
        if (args.size() == 1 && (args[0] == "on" || args[0] == "off")) {
            out.kind = args[0] == "on" ? Kind::FocusOn : Kind::FocusOff;
            return {};
        }
        return "\"focus\" takes on or off";
    }
    if (event == "clock") {
        double seconds = 0;
        // The '+' is required and then cut off, as from_chars would refuse it. "+90" gives 90,
        // while "+-5" reads as -5 and fails the sign check.
        if (args.size() != 1 || !args[0].starts_with('+') || !Read(args[0].substr(1), seconds) ||
            !std::isfinite(seconds) || seconds < 0) {
            return "\"clock\" takes +SECONDS";
        }
        if (seconds > kMaxClockSeconds) {
            return fmt::format("\"clock\" moves at most {:.0f} seconds, not {}", kMaxClockSeconds, args[0]);
        }
        out.kind = Kind::Clock;
        out.seconds = seconds;
        return {};
    }
    // Any other word falls to Quit here, but the value is used only once the test below has
    // matched one of the three names.
    const Kind bare = event == "pause" ? Kind::Pause : event == "resume" ? Kind::Resume : Kind::Quit;
    if (event == "pause" || event == "resume" || event == "quit") {
        out.kind = bare;
        return args.empty() ? "" : fmt::format("\"{}\" takes no arguments", event);
    }
    return fmt::format("unknown event \"{}\"", event);
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    text = engine::WithoutByteOrderMarks(text);
    InputScript script;
    int number = 0;
    double clockSeconds = 0;
    std::size_t at = 0;
    // The <= gives a last line without '\n' its turn. at then becomes size + 1, which ends the
    // loop.
    while (at <= text.size()) {
        const auto end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trim(text.substr(at, end - at));
        // Counted before blank lines are skipped, so reported numbers match the file's own lines.
        ++number;
        at = end + 1;
        if (line.empty()) continue;
        const std::vector<std::string_view> words = Words(line);
        ScriptedEvent event;
        event.line = number;
        // Read wider than the int it ends up in, so that a frame such as 3000000000 gets the
        // message about the last frame instead of being called no number.
        long long frame = 0;
        if (!Read(words[0], frame) || frame < 0) {
            script.errors.push_back(
                fmt::format("{}:{}: a line starts with its frame number: \"{}\"", source, number, line));
            continue;
        }
        if (frame > kMaxFrame) {
            script.errors.push_back(fmt::format("{}:{}: frame {} is past the last frame a run can reach, {}",
                                                source, number, words[0], kMaxFrame));
            continue;
        }
        event.frame = static_cast<int>(frame);
        if (words.size() < 2) {
            script.errors.push_back(fmt::format("{}:{}: no event after the frame number", source, number));
            continue;
        }
        const std::vector<std::string_view> args(words.begin() + 2, words.end());
        // Searching from the start of the line finds the event word itself, since a frame number
        // holds no letters. For "10 click Big Door" the rest is " Big Door".
        const std::string_view rest = line.substr(line.find(words[1]) + words[1].size());
        if (std::string error = ParseEvent(words[1], args, rest, event); !error.empty()) {
            script.errors.push_back(fmt::format("{}:{}: {}", source, number, error));
            continue;
        }
        // ParseEvent limits a single clock line; this limits their sum, so two lines of 2000000000
        // seconds pass one by one but the second is refused here.
        if (event.kind == ScriptedEvent::Kind::Clock) {
            clockSeconds += event.seconds;
            if (clockSeconds > kMaxClockSeconds) {
                script.errors.push_back(
                    fmt::format("{}:{}: the clock lines together move more than {:.0f} seconds", source,
                                number, kMaxClockSeconds));
                continue;
            }
        }
        script.events.push_back(std::move(event));
    }
    // Lines may stand in any frame order in the file. The sort must be stable to keep file order
    // within a frame, so a "down" written before an "up" on the same frame stays before it.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, {fmt::format("{}: cannot be read", file.string())}};
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().size() > kMaxScriptBytes)
        return {{}, {fmt::format("{}: too large for an input script", file.string())}};
    return Parse(text.str(), file.string());
}

}  // namespace app
