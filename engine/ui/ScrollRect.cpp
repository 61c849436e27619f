/*
 * Moves a content rectangle behind a view by dragging, gliding, springing back and scroll bars.
 * Drag events place the content directly, while LateUpdate runs the glide and spring, measures the
 * drag's speed and then reports what changed to the bars and listeners. Bounds, offsets and
 * pointer positions are in canvas units, but the content's position and velocity are in its
 * parent's units, so values are divided or multiplied by ContentScale whenever they cross over.
 * The remembered position and bounds are what each frame is compared with, so they are stored only
 * after the change has been reported.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lets the same code serve both directions: axis 0 is x, any other value is y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled `overStretching` past its edge actually moves: ever less, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Pulled 100 past the edge of a view of 500, the content shows 500 x (1 - 1 / 1.11), about
    // 49.5. The result approaches the view's size but does not reach it.
    const float give = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -give : give;
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e to the power -x without calling exp: at x = 1 it gives about 0.368. It stays
    // between 0 and 1 for any positive step, so a long frame cannot make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree only when the output has reached or passed the target, from either
    // direction. Stopping there prevents the content from swinging over the edge.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}

}  // namespace

const RectTransform* ScrollRect::ViewRect() const {
    if (const RectTransform* view = viewport.get()) return view;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    if (!view) return {};
    const Rect r = view->canvasRect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds(const Bounds& viewBounds) const {
    const RectTransform* box = content.get();
    if (!box) return {};
    const Rect r = box->canvasRect();
    Bounds bounds{{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    // Content smaller than the view counts as the view's size, grown away from its pivot, so a short
    // list rests against its pivot's edge.
    const Vector2 view = viewBounds.size();
    for (int axis = 0; axis < 2; ++axis) {
        // A list 300 high in a view of 500 has an excess of 200. With its pivot at the top (1),
        // all 200 goes below it, so the top edges are the ones that must meet.
        const float excess = At(view, axis) - At(bounds.size(), axis);
        if (excess <= 0.0f) continue;
        const float pivot = At(box->pivot, axis);
        At(bounds.min, axis) -= excess * pivot;
        At(bounds.max, axis) += excess * (1.0f - pivot);
    }
    return bounds;
}

Vector2 ScrollRect::ContentScale() const {
    // The anchored position is counted in the parent's local units, so the parent's scale applies
    // and not the content's own. A zero scale becomes 1 because callers divide by the result.
    const RectTransform* box = content.get();
    const RectTransform* parent = box ? box->parentRectTransform() : nullptr;
    const Vector2 scale = parent ? parent->placement().scale : Vector2(1.0f, 1.0f);
    return {scale.x == 0.0f ? 1.0f : scale.x, scale.y == 0.0f ? 1.0f : scale.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    if (movementType == MovementType::Unrestricted || !content) return {};
    const Bounds view = ViewBounds();
    return CalculateOffset(view, ContentBounds(view), delta);
}

Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& box, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    // Tests the edges as they would be after the move, without moving anything. For a view from 0
    // to 500 and content ending at 450, the offset is +50; content that covers the view gives 0. A
    // switched-off axis also gives 0.
    const Vector2 min = box.min + delta;
    const Vector2 max = box.max + delta;
    if (horizontal) {
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (vertical) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* box = content.get();
    if (!box) return;
    const Vector2 now = box->anchoredPosition();
    // A locked axis keeps its current coordinate, whatever the drag or glide asked for.
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    if (anchored != now) box->SetAnchoredPosition(anchored);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds box = ContentBounds();
    const float hidden = At(box.size(), axis) - At(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return At(view.min, axis) > At(box.min, axis) ? 1.0f : 0.0f;
    // Content of 800 in a view of 500 hides 300; with its lower edge 75 below the view's, the
    // position is 75 / 300 = 0.25.
    return (At(view.min, axis) - At(box.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* box = content.get();
    if (!box) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    // The inverse of NormalizedPosition: 0.25 with 300 hidden puts the content's lower edge 75
    // below the view's.
    const float wantedMin = At(view.min, axis) - value * hidden;
    const float move = (wantedMin - At(bounds.min, axis)) / At(ContentScale(), axis);
    if (std::abs(move) <= 0.01f) return;
    Vector2 anchored = box->anchoredPosition();
    At(anchored, axis) += move;
    box->SetAnchoredPosition(anchored);
    // Ends the glide on this axis, which would otherwise carry the content away from the position
    // just set. Moves too small to apply return earlier and leave the speed alone.
    At(velocity_, axis) = 0.0f;
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return bars_[0].get();
}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return bars_[1].get();
}

void ScrollRect::Attach(Scrollbar* bar, int axis) {
    // The old bar must stop driving the view before another takes its place; with a null bar this
    // is all that happens besides clearing the reference.
    barListeners_[axis].Cancel();
    bars_[axis] = bar;
    if (!bar) return;
    barListeners_[axis] =
        bar->onValueChanged.Subscribe([this, axis](float value) { SetNormalizedPosition(value, axis); });
    UpdateScrollbars(CalculateOffset({}));
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Bounds view = ViewBounds();
    const Bounds box = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars_[axis].get();
        if (!bar) continue;
        const float length = At(box.size(), axis);
        // Pulling past an edge shortens the handle: a view of 500 over content of 800 gives 0.625,
        // but 100 past the edge gives 400 / 800 = 0.5.
        bar->SetSize(length > 0.0f ? (At(view.size(), axis) - std::abs(At(offset, axis))) / length : 1.0f);
        // Set without notifying, since a notification would come back through the bar's listener
        // and move the content again.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

void ScrollRect::RememberState() {
    if (const RectTransform* box = content.get()) previousPosition_ = box->anchoredPosition();
    previousView_ = ViewBounds();
    previousContent_ = ContentBounds();
}

void ScrollRect::Start() {
    // Gives the first LateUpdate something to compare with, so an unmoved view does not fire the
    // event.
    RememberState();
    UpdateScrollbars(CalculateOffset({}));
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (!isActiveAndEnabled() || !content) return;
    pointerStart_ = event.pressPosition;  // the content keeps to the finger from the press on
    contentStart_ = content->anchoredPosition();
    // Taking hold of gliding content stops it.
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    const Vector2 scale = ContentScale();
    const Vector2 pointerDelta = event.position - pointerStart_;
    // Counted from the start of the drag and not from the last event, so the resistance added
    // below does not build up from event to event.
    Vector2 position = contentStart_ + Vector2(pointerDelta.x / scale.x, pointerDelta.y / scale.y);
    const Vector2 now = content->anchoredPosition();
    const Vector2 moved{(position.x - now.x) * scale.x, (position.y - now.y) * scale.y};
    const Vector2 offset = CalculateOffset(moved);
    const Vector2 view = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
        const float over = At(offset, axis);
        if (over == 0.0f) continue;
        // First puts the content back on the edge; an elastic view then gives part of the
        // overshoot back. A clamped view stays on the edge.
        At(position, axis) += over / At(scale, axis);
        if (movementType == MovementType::Elastic) {
            At(position, axis) -= RubberDelta(over, At(view, axis)) / At(scale, axis);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* box = content.get();
    if (!box) return;
    const float dt = Time::unscaledDeltaTime();
    // Only the content moves here, and a resting strip not at all: measure once, again only after
    // a move.
    const Vector2 startPosition = box->anchoredPosition();
    const Bounds startView = ViewBounds();
    const Bounds startContent = ContentBounds(startView);
    Vector2 offset = CalculateOffset(startView, startContent, {});
    // A resting view has neither offset nor speed and skips this block. During a drag the finger
    // alone decides the position.
    if (dt > 0.0f && !dragging_ && (offset != Vector2() || velocity_ != Vector2())) {
        const Vector2 scale = ContentScale();
        Vector2 position = box->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity_, axis);
            const float over = At(offset, axis) / At(scale, axis);
            // Past an edge the spring replaces the glide but takes over its speed, so a fast
            // release runs on a little before it returns.
            if (movementType == MovementType::Elastic && over != 0.0f) {
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + over, speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, half a second leaves about 0.37 of the speed and a full second 0.135.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                At(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vector2 now = box->anchoredPosition();
            // Tests the glide's result before it is applied, so a clamped view lands on the edge
            // and is not drawn beyond it.
            const Vector2 back = CalculateOffset(
                startView, startContent, {(position.x - now.x) * scale.x, (position.y - now.y) * scale.y});
            position += Vector2(back.x / scale.x, back.y / scale.y);
        }
        SetContentPosition(position);
    }
    if (dt > 0.0f && dragging_ && inertia) {
        const Vector2 fresh = (box->anchoredPosition() - previousPosition_) / dt;
        // Blends in a share of the newest speed, 20% at a dt of 0.02, so one jerky frame does not
        // decide the glide after release.
        velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
    }
    const bool moved = box->anchoredPosition() != startPosition;
    const Bounds view = moved ? ViewBounds() : startView;
    const Bounds bounds = moved ? ContentBounds(view) : startContent;
    // Also catches moves made outside this method, by a drag, a bar or a changed layout. Listeners
    // run before the state is stored, so a move they make is remembered with it and not reported
    // again next frame.
    if (view != previousView_ || bounds != previousContent_ || box->anchoredPosition() != previousPosition_) {
        offset = CalculateOffset(view, bounds, {});
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        RememberState();
    }
}

void ScrollRect::OnDisable() {
    // Later drag events are ignored until a new drag begins, even if the view is enabled again
    // meanwhile.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnDestroy() {
    // The bars' listeners hold a plain pointer to this view, so they must be cancelled before it
    // goes.
    Attach(nullptr, 0);
    Attach(nullptr, 1);
}

}  // namespace engine
