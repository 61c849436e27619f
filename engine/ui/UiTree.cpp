/*
 * Flattens the hierarchy under each root canvas into a list of graphics whose placement, opacity,
 * raycast flag and clip are already resolved. Draw goes through the list forwards and Raycast
 * backwards, so the pointer meets first what was painted last. Both collect the list anew on each
 * call, so no cached tree has to be kept up to date.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

namespace {

// State handed down from parent to child. Visit takes it by value, so what one child changes does
// not reach its siblings.
struct Walk {
    RectTransform::Placement placement;
    float alpha = 1.0f;
    bool raycastsPass = true;
    std::optional<Rect> clip;
};

bool ClipsChildren(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->alive() || !component->enabled()) continue;
        if (const auto* clip = dynamic_cast<const ChildClip*>(component.get()); clip && clip->ClipsChildren())
            return true;
    }
    return false;
}

void Visit(GameObject& object, Walk walk, std::vector<UiTree::Node>& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeSelf()) return;
    if (const auto* element = object.GetComponent<RectTransform>())
        walk.placement = element->PlaceIn(walk.placement);
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. The clamp keeps a group from
        // raising the opacity above its parent's.
        walk.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        walk.raycastsPass = walk.raycastsPass && group->blocksRaycasts;
    }
    // The object's own graphics are added before the clip is narrowed, so its own rectangle cuts
    // only its children.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled())
            out.push_back({graphic, walk.placement, walk.alpha, walk.raycastsPass, walk.clip});
    }
    if (ClipsChildren(object)) {
        const Rect own = walk.placement.CanvasRect();
        // Intersecting means a nested clip can only shrink the visible area, never reopen what a
        // parent has cut off.
        walk.clip = walk.clip ? Renderer::Intersect(*walk.clip, own) : own;
    }
    // Children may be added while a frame runs; walk a copy.
    const std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) {
        if (child->alive()) Visit(*child, walk, out);
    }
}

}  // namespace

std::vector<UiTree::Node> UiTree::Collect() {
    std::vector<Node> nodes;
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) {
        Walk walk;
        walk.placement = RectTransform::CanvasPlacement();
        Visit(*canvas->gameObject(), walk, nodes);
    }
    return nodes;
}

void UiTree::Draw(Renderer& renderer) {
    const Letterbox fit = Letterbox::Fit(renderer.size());
    for (const Node& node : Collect()) {
        const UiDrawContext context{node.placement, node.alpha, fit};
        // The clip is pushed and popped for each node because neighbours in the flat list may come
        // from different parents.
        if (node.clip) renderer.PushClip(fit.ToScreen(*node.clip));
        node.graphic->Draw(renderer, context);
        if (node.clip) renderer.PopClip();
    }
}

Graphic* UiTree::Raycast(Vector2 reference) {
    const std::vector<Node> nodes = Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // A graphic that does not take the pointer lets the search go on to what lies beneath it.
        // Opacity plays no part, so a fully transparent target is still hit.
        if (!it->graphic->raycastTarget || !it->raycastsPass) continue;
        if (it->clip && !it->clip->Contains(reference)) continue;
        if (it->placement.CanvasRect().Contains(reference)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
