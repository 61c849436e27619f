#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// What a painter is asked for: one picture name at one size, in pixels. The context is fresh,
// cleared to transparent, with its origin at the top-left corner and y growing downwards (Cairo's
// own orientation); the painter leaves it as it likes.
struct PaintRequest {
    cairo_t* cairo;
    std::string_view name;
    double width;
    double height;
};
using Painter = std::function<void(const PaintRequest&)>;

// Pictures drawn in code, by name. A key that ends in '/' is a folder: its painter serves every name
// inside it ("Ice/" serves "Ice/3" and "Ice/Back0/#283c5aff/ "), the deepest folder first; any
// other key serves that one name, before any folder. Painters are kept for the process, so
// registering a key again replaces its painter.
class PicturePainters {
  public:
    static PicturePainters& Get();

    void Register(std::string key, Painter painter);
    void Remove(std::string_view key);
    // The painter for a name, or null where only the placeholder can draw it.
    const Painter* Find(std::string_view name) const;
    // Bumps whenever the set changes, so that pictures painted by an older painter are not reused.
    unsigned revision() const { return revision_; }
    void Clear();

  private:
    std::map<std::string, Painter, std::less<>> painters_;
    unsigned revision_ = 0;
};

}  // namespace engine
