/*
 * Moves its object with the left mouse button. Update decides on the frame of the press whether
 * the pointer is over the box, remembers that in dragging_, and follows the pointer until the
 * button is released.
 */
#include "foundation/ObjMouseDrag.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

bool ObjMouseDrag::UnderPointer() const {
    const auto* box = GetComponent<engine::BoxCollider2D>();
    const engine::Camera* camera = engine::Camera::main();
    if (!box || !box->isActiveAndEnabled() || !camera) return false;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
    const engine::Vector3 scale = transform().lossyScale();
    const engine::Vector3 centre = transform().position();
    const engine::Vector2 middle{centre.x + box->offset().x * scale.x, centre.y + box->offset().y * scale.y};
    // A mirrored object has a negative scale, and without abs its half size would be negative and
    // never match: size 2 at scale -1.5 gives 1.5.
    const engine::Vector2 half{std::abs(box->size().x * scale.x) / 2, std::abs(box->size().y * scale.y) / 2};
    return std::abs(world.x - middle.x) <= half.x && std::abs(world.y - middle.y) <= half.y;
}

void ObjMouseDrag::FollowPointer() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 at = transform().position();
    // The object's own screen depth goes back into the conversion, so the pointer is projected at
    // the object's distance from the camera.
    const float depth = camera->WorldToScreenPoint(at).z;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, depth});
    transform().SetPosition({world.x, world.y, at.z});
}

void ObjMouseDrag::Update() {
    // Set only on the press itself, so a press that begins elsewhere and slides onto the object
    // does not pick it up.
    if (engine::Input::GetMouseButtonDown(0)) dragging_ = UnderPointer();
    if (!engine::Input::GetMouseButton(0)) {
        dragging_ = false;
        return;
    }
    if (dragging_) FollowPointer();
}
