#include "engine/render/SpriteLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// A label cut from a sprite's own name stays short; one that a screen chose for its placeholder
// (PlaceholderName: an animal's name in the player's language) is shown whole.
constexpr std::size_t kLabelLength = 10;
constexpr std::size_t kChosenLabelLength = 40;
constexpr int kSmallestLabel = 8;
constexpr int kLargestLabel = 28;
constexpr std::size_t kLabelLines = 2;
// Too many cached label sizes would only mean a tween is scaling a placeholder.
constexpr std::size_t kMaxLabels = 512;

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

Color FromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const float m = value - c;
    return {r + m, g + m, b + m, 1.0f};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Names come from scene code, but a path that climbs out of the sprite folder is never opened.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Get() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() = default;
SpriteLibrary::~SpriteLibrary() = default;

std::filesystem::path SpriteLibrary::Directory() {
    return Resources::AssetDir() / "sprites";
}

const Texture* SpriteLibrary::Find(std::string_view name) {
    // Compared on the assets folder itself: this runs for every sprite drawn.
    if (const std::filesystem::path& assets = Resources::AssetDir(); assets != cachedAssets_) {
        files_.clear();
        cachedAssets_ = assets;
        cachedDirectory_ = Directory();
    }
    if (auto found = files_.find(name); found != files_.end()) return found->second.get();
    std::unique_ptr<Texture> texture;
    if (!IsSafeName(name)) {
        Log::Warning(fmt::format("Sprites: \"{}\" is not a sprite name; drawn as a placeholder", name));
    } else {
        const std::filesystem::path file = cachedDirectory_ / (std::string(name) + ".png");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) texture = Texture::FromFile(file);
    }
    const Texture* result = texture.get();
    files_.emplace(std::string(name), std::move(texture));
    return result;
}

const Texture* SpriteLibrary::Picture(std::string_view name, Vector2 pixels) {
    if (const Texture* file = Find(name)) return file;
    return PaintedPictures::Get().Find(name, pixels);
}

namespace {

// "#rrggbbaa" as one part of a name: the colour PlaceholderName wrote there.
std::optional<Color> ColourPart(std::string_view name) {
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t slash = name.find('/', at);
        const std::string_view part =
            name.substr(at, slash == std::string_view::npos ? name.npos : slash - at);
        if (part.size() == 9 && part[0] == '#') {
            std::uint32_t value = 0;
            const auto [end, error] = std::from_chars(part.data() + 1, part.data() + part.size(), value, 16);
            if (error == std::errc{} && end == part.data() + part.size()) {
                return Color::From255(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xffu),
                                      static_cast<int>((value >> 8) & 0xffu),
                                      static_cast<int>(value & 0xffu));
            }
        }
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    return std::nullopt;
}

int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string SpriteLibrary::PlaceholderName(std::string_view folder, Color colour, std::string_view label) {
    return fmt::format("{}/#{:02x}{:02x}{:02x}{:02x}/{}", folder, Byte(colour.r), Byte(colour.g),
                       Byte(colour.b), Byte(colour.a), label);
}

std::optional<Color> SpriteLibrary::ChosenColour(std::string_view name) {
    return ColourPart(name);
}

Color SpriteLibrary::PlaceholderColor(std::string_view name) {
    if (const std::optional<Color> chosen = ColourPart(name)) return *chosen;
    const std::uint32_t hash = Fnv1a(name);
    const float hue = static_cast<float>(hash % 360u);
    const float saturation = 0.35f + static_cast<float>((hash >> 9) % 40u) / 100.0f;
    const float value = 0.70f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

std::string SpriteLibrary::PlaceholderLabel(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (last.empty()) last = name;
    const std::size_t length = ColourPart(name) ? kChosenLabelLength : kLabelLength;
    std::string label;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < last.size() && characters < length; ++i) {
        label += last[i];
        // Count code points, not bytes, and never cut one in half.
        if ((static_cast<unsigned char>(last[i]) & 0xC0) != 0x80) ++characters;
        while (i + 1 < last.size() && (static_cast<unsigned char>(last[i + 1]) & 0xC0) == 0x80)
            label += last[++i];
    }
    return label;
}

SpriteLibrary::Placeholder& SpriteLibrary::PlaceholderOf(std::string_view name) {
    if (auto found = placeholders_.find(name); found != placeholders_.end()) return found->second;
    Placeholder made{PlaceholderColor(name), PlaceholderLabel(name), {}};
    return placeholders_.emplace(std::string(name), std::move(made)).first->second;
}

namespace {

// The runs of Latin letters and digits of a label: words that a line must not break.
std::vector<std::string_view> LatinWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) continue;
        if (i > start) words.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

// The label at the largest size, up to a third of the box's height, at which it fits the box in at
// most `lines` lines, wrapped where the language allows and never inside a Latin word; none when
// even the smallest size does not fit.
std::optional<TextLayout> FitLabel(std::string_view text, Vector2 box, std::size_t lines) {
    const float width = box.x * 0.9f;
    const std::vector<std::string_view> words = LatinWords(text);
    const auto fits = [&](int size, TextLayout& layout) {
        for (std::string_view word : words) {
            if (TextLayout::Build(word, {.fontSize = size}).width() > width) return false;
        }
        layout = TextLayout::Build(text, {.fontSize = size, .wrapWidth = width});
        return layout.lines().size() <= lines && layout.width() <= width && layout.height() <= box.y * 0.8f;
    };
    TextLayout layout;
    int largest = std::min(static_cast<int>(box.y * 0.35f), kLargestLabel);
    if (largest < kSmallestLabel) return std::nullopt;
    if (fits(largest, layout)) return layout;
    // Most labels fit at once; a long one searches the sizes between.
    int smallest = kSmallestLabel;
    std::optional<TextLayout> best;
    while (smallest < largest) {
        const int size = (smallest + largest) / 2;
        if (fits(size, layout)) {
            best = std::move(layout);
            smallest = size + 1;
        } else {
            largest = size;
        }
    }
    return best;
}

}  // namespace

const Texture* SpriteLibrary::Label(Placeholder& placeholder, Vector2 box, bool darkInk) {
    const LabelKey key{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)), darkInk};
    if (auto found = placeholder.labels.find(key); found != placeholder.labels.end())
        return found->second.get();
    if (labelCount_ >= kMaxLabels) {
        for (auto& [name, each] : placeholders_)
            each.labels.clear();
        labelCount_ = 0;
    }
    // Two lines at most read best; a long label in a small box takes as many as its height holds.
    std::optional<TextLayout> layout = FitLabel(placeholder.label, box, kLabelLines);
    if (!layout) layout = FitLabel(placeholder.label, box, std::numeric_limits<std::size_t>::max());
    const Color ink = darkInk ? Color(0.1f, 0.1f, 0.12f) : Color::white();
    // A box too small for any label is remembered too, so that it is not measured again.
    std::unique_ptr<Texture> texture = layout ? layout->Rasterize(HorizontalAlign::Center, ink) : nullptr;
    const Texture* result = texture.get();
    placeholder.labels.emplace(key, std::move(texture));
    ++labelCount_;
    return result;
}

void SpriteLibrary::Draw(Renderer& renderer, std::string_view name, const Rect& destination, Color tint,
                         Flip flip, float rotationDegrees) {
    if (tint.a <= 0.0f || destination.width <= 0.0f || destination.height <= 0.0f) return;
    const auto whole = [](const Texture& picture) {
        return Rect(0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height()));
    };
    if (const Texture* file = Find(name)) {
        renderer.DrawTexture(*file, whole(*file), destination, tint, flip, rotationDegrees);
        return;
    }
    // A painted picture comes mirrored as it is asked for, so that it is drawn as a plain copy.
    if (const Texture* painted =
            PaintedPictures::Get().Find(name, {destination.width, destination.height}, flip)) {
        renderer.DrawTexture(*painted, whole(*painted), destination, tint, Flip::None, rotationDegrees);
        return;
    }
    Placeholder& placeholder = PlaceholderOf(name);
    const Color body = Multiply(placeholder.colour, tint);
    if (rotationDegrees != 0.0f) {
        if (!white_) white_ = std::make_unique<Texture>(4, 4, Color::white());
        renderer.DrawTexture(*white_, Rect(0, 0, 4, 4), destination, body, Flip::None, rotationDegrees);
    } else {
        renderer.FillRect(destination, body);
        const Color edge{body.r * 0.55f, body.g * 0.55f, body.b * 0.55f, body.a};
        const float thickness =
            std::clamp(std::min(destination.width, destination.height) / 24.0f, 1.0f, 3.0f);
        renderer.DrawOutline(destination, edge, thickness);
    }
    const bool light = body.r * 0.3f + body.g * 0.59f + body.b * 0.11f > 0.55f;
    const Texture* label = Label(placeholder, {destination.width, destination.height}, light);
    if (!label) return;
    const float w = static_cast<float>(label->width());
    const float h = static_cast<float>(label->height());
    const Vector2 centre = destination.center();
    // The ink is in the label's picture: only the opacity is left to the renderer.
    renderer.DrawTexture(*label, Rect(0, 0, w, h),
                         Rect(std::round(centre.x - w / 2), std::round(centre.y - h / 2), w, h),
                         Color(1, 1, 1, tint.a));
}

}  // namespace engine
