#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Pictures that painters draw in code (PicturePainters), painted once per name and size and kept.
// Sizes fall into steps about 9 % apart: the first size asked for in a step is painted exactly (so a
// picture that always shows at one size is copied pixel for pixel) and serves the whole step, so a
// picture that a tween grows or a breathing animal paints a handful of times, never once a frame. A
// mirrored picture is painted mirrored, so that it too is a plain copy. The least recently drawn
// pictures go when the cache outgrows its budget.
class PaintedPictures {
  public:
    static PaintedPictures& Get();

    // The picture for a name at about this size in pixels; null when no painter serves the name.
    const Texture* Find(std::string_view name, Vector2 pixels, Flip flip = Flip::None);
    // Whether a painter serves the name, without painting anything.
    bool Serves(std::string_view name);

    // The step a request falls into (a ladder step on the longer side, the aspect kept): requests in
    // one step share a picture.
    static std::pair<int, int> PaintedSize(Vector2 pixels);

    // How many pictures were painted since the start (benchmarks and tests watch it).
    std::uint64_t paintCount() const { return paints_; }
    void Clear();

    ~PaintedPictures();
    PaintedPictures(const PaintedPictures&) = delete;
    PaintedPictures& operator=(const PaintedPictures&) = delete;

  private:
    using Key = std::tuple<std::string, int, int, int>;  // name, step width and height, flip
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::uint64_t pixels = 0;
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
