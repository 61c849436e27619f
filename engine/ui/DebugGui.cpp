/*
 * Runs an immediate-mode GUI in two steps: RunPass reads the pointer and lets the active
 * DebugGuiBehaviours add widgets to a list, then Draw paints the finished list. The lists, the
 * pointer state and a cache of rasterized text share one static GuiState. Install connects the
 * pass, the drawing layer, a reset and a press taker that tests the widgets of the last pass. The
 * pointer must be read before the OnGUI calls, because Button answers from this frame's releases.
 */
#include "engine/ui/DebugGui.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/DebugGuiBehaviour.h"
#include "engine/ui/DebugGuiRichText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr float kPadding = 4.0f;
// Above every canvas.
constexpr int kDebugGuiLayer = 1000;
constexpr Color kBoxColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kButtonColor{0.25f, 0.25f, 0.25f, 0.9f};
constexpr Color kButtonHeldColor{0.45f, 0.45f, 0.45f, 0.9f};
constexpr Color kEdgeColor{0.7f, 0.7f, 0.7f, 0.9f};

// One finished press, both ends in GUI space; a button fires only if both lie inside it.
struct Release {
    Vector2 down;
    Vector2 up;
};

struct RasterizedText {
    std::unique_ptr<Texture> texture;  // null for blank text
    float width = 0.0f;
    float lineHeight = 0.0f;
    bool used = false;
};

struct GuiState {
    bool installed = false;
    // True only while RunPass calls the OnGUI methods; Add refuses widgets at other times.
    bool inPass = false;
    bool warnedOutsidePass = false;
    // Filled during the pass and then moved into widgets, so whoever reads widgets gets a whole
    // pass, not a half-built one.
    std::vector<DebugGui::Widget> building;
    std::vector<DebugGui::Widget> widgets;
    std::optional<Vector2> downAt;  // where the pointer went down, while it is held
    Vector2 pointer;
    std::vector<Release> releases;  // this frame's
    // Keyed by text and font size. Colour is not part of the key because it is applied when the
    // texture is drawn, so one texture serves several colours.
    std::map<std::pair<std::string, int>, RasterizedText> texts;
};

GuiState& State() {
    static GuiState state;
    return state;
}

// Window positions have y up, widgets have y down: on a screen 600 high, a window y of 450 becomes
// 150.
Vector2 ToGui(Vector2 window) {
    return {window.x, static_cast<float>(Platform::screenHeight()) - window.y};
}

// The right and bottom edges are outside, so a point on the border between two adjoining buttons
// hits just one of them.
bool Contains(const Rect& rect, Vector2 p) {
    return p.x >= rect.x && p.x < rect.xMax() && p.y >= rect.y && p.y < rect.yMax();
}

void ReadPointer() {
    auto& state = State();
    state.releases.clear();
    for (const InputEvent& event : Input::frameEvents()) {
        const Vector2 at = ToGui(event.position);
        switch (event.type) {
            case InputEvent::Type::PointerDown:
                state.downAt = at;
                state.pointer = at;
                break;
            case InputEvent::Type::PointerMove:
                state.pointer = at;
                break;
            case InputEvent::Type::PointerUp:
                // An up with no known down is ignored. Storing the pair keeps a tap that goes down
                // and up within one frame, which downAt alone would lose.
                if (state.downAt) state.releases.push_back({*state.downAt, at});
                state.downAt.reset();
                state.pointer = at;
                break;
            default:
                break;
        }
    }
}

bool Add(DebugGui::Kind kind, const Rect& rect, std::string_view text, const DebugGuiStyle& style,
         bool held) {
    auto& state = State();
    if (!state.inPass) {
        // The flag is not cleared again, so a misplaced call that repeats every frame logs one
        // warning rather than a flood.
        if (!state.warnedOutsidePass) Log::Warning("DebugGui: widgets are drawn only from OnGUI; ignored");
        state.warnedOutsidePass = true;
        return false;
    }
    state.building.push_back({kind, rect, std::string(text), style, held});
    return true;
}

RasterizedText& Rasterized(const std::string& text, int fontSize) {
    auto& entry = State().texts[{text, fontSize}];
    // A line height of zero marks an entry that the map has just created; a filled one is reused
    // without another layout.
    if (entry.lineHeight <= 0.0f) {
        TextSettings settings;
        settings.fontSize = fontSize;
        // Empty text is measured as a space to get a line height, so a blank line keeps its room
        // while having no width and no texture.
        const TextLayout layout = TextLayout::Build(text.empty() ? " " : text, settings);
        entry.width = text.empty() ? 0.0f : layout.width();
        // Layouts do not count trailing spaces, but the next run of the line must start after them.
        if (!text.empty() && text.back() == ' ') {
            // A closing bar makes the trailing space count, and its own width is then taken off:
            // if the text with the bar measures 20 and the bar alone 4, the width is 16.
            entry.width =
                TextLayout::Build(text + "|", settings).width() - TextLayout::Build("|", settings).width();
        }
        entry.lineHeight = layout.lineHeight();
        if (!text.empty()) entry.texture = layout.Rasterize(HorizontalAlign::Left);
    }
    // Draw erases the entries that nothing marked while it painted.
    entry.used = true;
    return entry;
}

// The pointer leads into the text cache. It stays good while further texts are added, since
// std::map does not move its entries, and Draw erases only after its last line is painted.
struct LinePiece {
    RasterizedText* text;
    Color color;
};
struct TextLine {
    std::vector<LinePiece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

// Splits the runs at newlines, while a change of run alone stays on the same line. The runs
// "ab\nc" and "d" give two lines: "ab", then "c" and "d" side by side as two pieces.
std::vector<TextLine> LayOut(std::string_view text, const DebugGuiStyle& style) {
    const std::vector<TextRun> runs =
        style.richText ? DebugGuiRichText::Parse(text, style.fontSize, style.textColor)
                       : std::vector<TextRun>{{std::string(text), style.fontSize, style.textColor}};
    std::vector<TextLine> lines(1);
    auto addPiece = [&lines](const std::string& piece, const TextRun& run) {
        RasterizedText& rasterized = Rasterized(piece, run.fontSize);
        // The height is taken before empty pieces are dropped, so an empty line still pushes the
        // next one down. The tallest piece sets the height.
        lines.back().height = std::max(lines.back().height, rasterized.lineHeight);
        if (piece.empty()) return;
        lines.back().pieces.push_back({&rasterized, run.color});
        lines.back().width += rasterized.width;
    };
    for (const TextRun& run : runs) {
        std::size_t at = 0;
        for (std::size_t end = run.text.find('\n'); end != std::string::npos; end = run.text.find('\n', at)) {
            addPiece(run.text.substr(at, end - at), run);
            lines.emplace_back();
            at = end + 1;
        }
        addPiece(run.text.substr(at), run);
    }
    return lines;
}

// The third is 0 for the near side, 1 for the middle and 2 for the far side: 40 used in a room of
// 100 gives 0, 30 or 60. Text larger than its room gets a negative offset in the last two cases.
float AlignOffset(float room, float used, int third) {
    return third == 0 ? 0.0f : third == 1 ? (room - used) / 2 : room - used;
}

// Text inside a widget rectangle (screen space, y down), drawn into the renderer (y up).
void DrawText(Renderer& renderer, const Rect& area, std::string_view text, const DebugGuiStyle& style) {
    if (text.empty()) return;
    const std::vector<TextLine> lines = LayOut(text, style);
    // Relies on TextAnchor numbering its values row by row, three to a row: a value of 5 gives
    // column 2 and row 1.
    const int anchor = static_cast<int>(style.alignment);
    const int column = anchor % 3;
    const int row = anchor / 3;
    float total = 0.0f;
    for (const TextLine& line : lines)
        total += line.height;

    const Rect inner(area.x + kPadding, area.y + kPadding, area.width - 2 * kPadding,
                     area.height - 2 * kPadding);
    const float targetHeight = renderer.size().y;
    // A rectangle's lower edge in y-up space is the target height minus its yMax: in a target 600
    // high, a top of 10 and a height of 50 give 540.
    renderer.PushClip(Rect(inner.x, targetHeight - inner.yMax(), inner.width, inner.height));
    float top = inner.y + AlignOffset(inner.height, total, row);
    for (const TextLine& line : lines) {
        float x = inner.x + AlignOffset(inner.width, line.width, column);
        for (const LinePiece& piece : line.pieces) {
            const Texture* texture = piece.text->texture.get();
            if (texture) {
                const float w = static_cast<float>(texture->width());
                const float h = static_cast<float>(texture->height());
                // Pieces of one line share its baseline: smaller ones sit at its bottom.
                const float y = top + line.height - h;
                renderer.DrawTexture(*texture, Rect(x, targetHeight - y - h, w, h), piece.color);
            }
            // Advances by the measured width rather than the texture's, so trailing spaces and
            // pieces without a texture still take their room.
            x += piece.text->width;
        }
        top += line.height;
    }
    renderer.PopClip();
}

}  // namespace

bool DebugGui::Button(const Rect& rect, std::string_view label) {
    return Button(rect, label, DebugGuiStyle::ForButton());
}

bool DebugGui::Button(const Rect& rect, std::string_view label, const DebugGuiStyle& style) {
    const auto& state = State();
    // Sliding off the button drops the held look and sliding back restores it, as long as the
    // press began on it.
    const bool held = state.downAt && Contains(rect, *state.downAt) && Contains(rect, state.pointer);
    if (!Add(Kind::Button, rect, label, style, held)) return false;
    return std::any_of(state.releases.begin(), state.releases.end(),
                       [&rect](const Release& r) { return Contains(rect, r.down) && Contains(rect, r.up); });
}

void DebugGui::Box(const Rect& rect, std::string_view text) {
    Box(rect, text, DebugGuiStyle::ForBox());
}

void DebugGui::Box(const Rect& rect, std::string_view text, const DebugGuiStyle& style) {
    Add(Kind::Box, rect, text, style, false);
}

void DebugGui::Label(const Rect& rect, std::string_view text) {
    Label(rect, text, DebugGuiStyle::ForLabel());
}

void DebugGui::Label(const Rect& rect, std::string_view text, const DebugGuiStyle& style) {
    Add(Kind::Label, rect, text, style, false);
}

const std::vector<DebugGui::Widget>& DebugGui::widgets() {
    return State().widgets;
}

void DebugGui::Install() {
    auto& state = State();
    if (state.installed) return;
    state.installed = true;
    // A press on a button that the last pass drew is the button's alone.
    Input::SetPressTaker([](Vector2 window) {
        const Vector2 at = ToGui(window);
        return std::any_of(State().widgets.begin(), State().widgets.end(), [at](const Widget& widget) {
            return widget.kind == Kind::Button && Contains(widget.rect, at);
        });
    });
    Engine::AddHook(FramePhase::AfterLateUpdate, [] { RunPass(); });
    Graphics::AddLayer(kDebugGuiLayer, [](Renderer& renderer) { Draw(renderer); });
    Engine::AddResetHook([] {
        // The installed flag stays set, so a later Install does not add the hooks a second time.
        auto& reset = State();
        reset.widgets.clear();
        reset.building.clear();
        reset.releases.clear();
        reset.downAt.reset();
        reset.texts.clear();
    });
}

void DebugGui::RunPass() {
    auto& state = State();
    ReadPointer();
    state.building.clear();
    state.inPass = true;
    // One OnGUI may destroy or disable another drawer, so each is held by Ref and checked again
    // just before its turn.
    std::vector<Ref<DebugGuiBehaviour>> drawers;
    for (DebugGuiBehaviour* drawer : GameObject::FindObjectsOfType<DebugGuiBehaviour>())
        drawers.emplace_back(drawer);
    for (const auto& drawer : drawers) {
        if (drawer && drawer->isActiveAndEnabled()) drawer->OnGUI();
    }
    state.inPass = false;
    state.widgets = std::exchange(state.building, {});
}

void DebugGui::Draw(Renderer& renderer) {
    auto& state = State();
    // Clears every mark; DrawText sets it again on the texts it needs, and the sweep at the end
    // frees the rest. A label whose number changes each frame therefore does not pile up textures.
    for (auto& [key, text] : state.texts)
        text.used = false;
    const float targetHeight = renderer.size().y;
    for (const Widget& widget : state.widgets) {
        const Rect& r = widget.rect;
        const Rect flipped(r.x, targetHeight - r.yMax(), r.width, r.height);
        if (widget.kind == Kind::Box) renderer.FillRect(flipped, kBoxColor);
        if (widget.kind == Kind::Button) {
            renderer.FillRect(flipped, widget.held ? kButtonHeldColor : kButtonColor);
            renderer.DrawOutline(flipped, kEdgeColor, 1.0f);
        }
        DrawText(renderer, r, widget.text, widget.style);
    }
    std::erase_if(state.texts, [](const auto& entry) { return !entry.second.used; });
}

}  // namespace engine
