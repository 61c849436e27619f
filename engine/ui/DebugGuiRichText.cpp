/*
 * Turns tagged text into runs of one size and colour with a single left-to-right scan. Plain text
 * gathers in a pending buffer, and a stack each for size and colour holds the styles in force. A
 * tag that is accepted first flushes the buffer as a run in the old style, then changes one stack.
 * A tag that is refused goes into the buffer as ordinary text.
 */
#include "engine/ui/DebugGuiRichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

struct NamedEntry {
    std::string_view name;
    Color color;
};

constexpr std::array kNamedColors = {
    NamedEntry{"aqua", Color::From255(0, 255, 255)},
    NamedEntry{"black", Color::From255(0, 0, 0)},
    NamedEntry{"blue", Color::From255(0, 0, 255)},
    NamedEntry{"brown", Color::From255(165, 42, 42)},
    NamedEntry{"cyan", Color::From255(0, 255, 255)},
    NamedEntry{"darkblue", Color::From255(0, 0, 160)},
    NamedEntry{"fuchsia", Color::From255(255, 0, 255)},
    NamedEntry{"green", Color::From255(0, 128, 0)},
    NamedEntry{"grey", Color::From255(128, 128, 128)},
    NamedEntry{"gray", Color::From255(128, 128, 128)},
    NamedEntry{"lightblue", Color::From255(173, 216, 230)},
    NamedEntry{"lime", Color::From255(0, 255, 0)},
    NamedEntry{"magenta", Color::From255(255, 0, 255)},
    NamedEntry{"maroon", Color::From255(128, 0, 0)},
    NamedEntry{"navy", Color::From255(0, 0, 128)},
    NamedEntry{"olive", Color::From255(128, 128, 0)},
    NamedEntry{"orange", Color::From255(255, 165, 0)},
    NamedEntry{"purple", Color::From255(128, 0, 128)},
    NamedEntry{"red", Color::From255(255, 0, 0)},
    NamedEntry{"silver", Color::From255(192, 192, 192)},
    NamedEntry{"teal", Color::From255(0, 128, 128)},
    NamedEntry{"white", Color::From255(255, 255, 255)},
    NamedEntry{"yellow", Color::From255(255, 255, 0)},
};

// The whole value must be a number: "12px", an empty value or one too large for an int is refused,
// and its tag shows as text. A readable number out of range is clamped, so 900 becomes 512 and -5
// becomes 1.
std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return std::clamp(size, DebugGuiRichText::kMinSize, DebugGuiRichText::kMaxSize);
}

// Each stack starts with the caller's style, which is never popped, so there is always a current
// size and colour. Use one parser per text, since Run moves the result out.
class Parser {
  public:
    Parser(int fontSize, Color color) : sizes_{fontSize}, colors_{color} {}

    std::vector<TextRun> Run(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t open = text.find('<', at);
            // With no complete tag ahead, the rest is appended as plain text after the loop.
            if (open == std::string_view::npos) break;
            const std::size_t close = text.find('>', open);
            if (close == std::string_view::npos) break;
            // A lone '<' in the text ("a<b") must not swallow the real tag that follows it.
            if (const std::size_t inner = text.find('<', open + 1); inner < close) {
                // For "a<b<size=20>" this keeps "a<b" as text and resumes at the second bracket,
                // where the real tag is read.
                pending_.append(text.substr(at, inner - at));
                at = inner;
                continue;
            }
            pending_.append(text.substr(at, open - at));
            const std::string_view tag = text.substr(open + 1, close - open - 1);
            if (!Apply(tag)) pending_.append(text.substr(open, close - open + 1));
            at = close + 1;
        }
        pending_.append(text.substr(at));
        Flush();
        return std::move(runs_);
    }

  private:
    // True when the tag was one of ours and has been applied.
    bool Apply(std::string_view tag) {
        if (tag == "/size") return Pop(sizes_);
        if (tag == "/color") return Pop(colors_);
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (name == "size") {
            const auto size = ParseSize(value);
            if (!size) return false;
            // The pending text belongs to the old size, so it must be emitted before the stack
            // changes.
            Flush();
            sizes_.push_back(*size);
            return true;
        }
        if (name == "color") {
            const auto color = DebugGuiRichText::NamedColor(value);
            if (!color) return false;
            Flush();
            colors_.push_back(*color);
            return true;
        }
        return false;
    }

    // Closes the innermost open tag of one kind. Size and colour have separate stacks, so their
    // closing tags need not be nested in order.
    template <class T>
    bool Pop(std::vector<T>& stack) {
        if (stack.size() <= 1) return false;  // nothing open: shown as text
        Flush();
        stack.pop_back();
        return true;
    }

    // Emits the pending text in the current style. Adjacent tags leave nothing pending and so make
    // no empty runs.
    void Flush() {
        if (pending_.empty()) return;
        runs_.push_back({std::exchange(pending_, {}), sizes_.back(), colors_.back()});
    }

    std::vector<int> sizes_;
    std::vector<Color> colors_;
    std::string pending_;
    std::vector<TextRun> runs_;
};

}  // namespace

// At size 14, "a<size=20>b</size>c" gives "a" at 14, "b" at 20 and "c" at 14.
std::vector<TextRun> DebugGuiRichText::Parse(std::string_view text, int fontSize, Color color) {
    return Parser(std::clamp(fontSize, kMinSize, kMaxSize), color).Run(text);
}

// The match is exact and case-sensitive: "red" is found, "Red" is not.
std::optional<Color> DebugGuiRichText::NamedColor(std::string_view name) {
    for (const auto& entry : kNamedColors) {
        if (entry.name == name) return entry.color;
    }
    return std::nullopt;
}

}  // namespace engine
