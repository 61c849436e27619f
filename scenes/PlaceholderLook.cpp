#include "scenes/PlaceholderLook.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/render/SpriteLibrary.h"

namespace scenes {

namespace {

using engine::Color;

constexpr int kVariants = 160;

std::string Key(std::string_view kind, std::string_view folder, std::string_view label, Color wanted) {
    return fmt::format("{}:{}/{}#{}{}{}{}", kind, folder, label, wanted.r, wanted.g, wanted.b, wanted.a);
}

}  // namespace

Look PlaceholderLook(std::string_view folder, std::string_view label, Color wanted) {
    static std::map<std::string, Look, std::less<>> cache;
    const std::string key = Key("tint", folder, label, wanted);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    Look best{};
    float bestMiss = 1e9f;
    for (int variant = 0; variant < kVariants; ++variant) {
        std::string picture = fmt::format("{}/{}/{}", folder, variant, label);
        const Color own = engine::SpriteLibrary::PlaceholderColor(picture);
        const float miss = std::max(0.0f, wanted.r - own.r) + std::max(0.0f, wanted.g - own.g) +
                           std::max(0.0f, wanted.b - own.b);
        if (miss >= bestMiss) continue;
        bestMiss = miss;
        auto channel = [](float want, float have) {
            return have <= 0.0f ? 1.0f : std::min(1.0f, want / have);
        };
        best = {std::move(picture), Color(channel(wanted.r, own.r), channel(wanted.g, own.g),
                                          channel(wanted.b, own.b), wanted.a)};
    }
    cache.emplace(key, best);
    return best;
}

std::string PlaceholderNear(std::string_view folder, std::string_view label, Color wanted) {
    static std::map<std::string, std::string, std::less<>> cache;
    const std::string key = Key("near", folder, label, wanted);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    std::string best;
    float bestMiss = 1e9f;
    for (int variant = 0; variant < kVariants; ++variant) {
        std::string picture = fmt::format("{}/{}/{}", folder, variant, label);
        const Color own = engine::SpriteLibrary::PlaceholderColor(picture);
        const float dr = wanted.r - own.r;
        const float dg = wanted.g - own.g;
        const float db = wanted.b - own.b;
        const float miss = dr * dr + dg * dg + db * db;
        if (miss >= bestMiss) continue;
        bestMiss = miss;
        best = std::move(picture);
    }
    cache.emplace(key, best);
    return best;
}

}  // namespace scenes
