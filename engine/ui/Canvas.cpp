/*
 * Picks the canvases that start a drawing tree, those with no canvas on any ancestor object, and
 * sorts them bottom first.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (GameObject* up = gameObject()->parent(); up; up = up->parent()) {
        if (up->GetComponent<Canvas>()) return false;
    }
    return true;
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    // Stable, so canvases with equal orders keep the sequence in which the search returned them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace engine
