/*
 * Finds the painter for a name and raises a revision on registering, removing or clearing, which
 * tells PaintedPictures to drop what it keeps.
 */
#include "engine/render/PicturePainters.h"

namespace engine {

PicturePainters& PicturePainters::Get() {
    static PicturePainters painters;
    return painters;
}

void PicturePainters::Register(std::string key, Painter painter) {
    painters_.insert_or_assign(std::move(key), std::move(painter));
    ++revision_;
}

const Painter* PicturePainters::Find(std::string_view name) const {
    if (auto found = painters_.find(name); found != painters_.end()) return &found->second;
    for (std::size_t slash = name.rfind('/'); slash != std::string_view::npos;
         slash = name.rfind('/', slash - 1)) {
        if (auto found = painters_.find(name.substr(0, slash + 1)); found != painters_.end())
            return &found->second;
        // With the slash at index 0, slash - 1 would wrap to npos and rfind would begin again at
        // the end, so the loop would never finish.
        if (slash == 0) break;
    }
    return nullptr;
}

void PicturePainters::Remove(std::string_view key) {
    if (auto found = painters_.find(key); found != painters_.end()) painters_.erase(found);
    ++revision_;
}

void PicturePainters::Clear() {
    painters_.clear();
    ++revision_;
}

}  // namespace engine
