#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Pictures that painters draw in code (PicturePainters), painted once per name and size and kept.
// A size is rounded up to a ladder of steps about 9 % apart and the picture is blitted down from
// there, so a picture that a tween grows or a breathing animal paints a handful of times, never
// once a frame. The least recently drawn pictures go when the cache outgrows its budget.
class PaintedPictures {
  public:
    static PaintedPictures& Get();

    // The picture for a name at about this size in pixels; null when no painter serves the name.
    const Texture* Find(std::string_view name, Vector2 pixels);
    // Whether a painter serves the name, without painting anything.
    bool Serves(std::string_view name);

    // The painted size that a request rounds to (a ladder step on the longer side, the aspect kept).
    static std::pair<int, int> PaintedSize(Vector2 pixels);

    // How many pictures were painted since the start (benchmarks and tests watch it).
    std::uint64_t paintCount() const { return paints_; }
    void Clear();

    ~PaintedPictures();
    PaintedPictures(const PaintedPictures&) = delete;
    PaintedPictures& operator=(const PaintedPictures&) = delete;

  private:
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::list<const Key*>::iterator used;
    };

    PaintedPictures();
    void Forget(unsigned revision);
    void KeepWithinBudget();

    std::map<Key, Entry, std::less<>> pictures_;
    std::list<const Key*> recentlyUsed_;  // most recent first
    std::map<std::string, bool, std::less<>> served_;
    std::uint64_t pixels_ = 0;
    std::uint64_t paints_ = 0;
    unsigned revision_ = 0;
};

}  // namespace engine
