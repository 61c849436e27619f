#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "framework/ads/LoomcraftAdPCStub.h"

// What a player meets on one screen, read off the UI as it is drawn: the controls that can be
// tapped and the labels.
namespace screencheck {

inline constexpr float kScreenWidth = 640.0f;
inline constexpr float kScreenHeight = 1136.0f;
inline constexpr float kBannerTop = com::quenby::loomcraft::plugin::LoomcraftAdPCStub::kBannerHeight;

// The object that answers a press on this one: itself or the nearest parent with a button or trigger.
inline const engine::GameObject* PressHandlerOf(const engine::GameObject* object) {
    for (; object; object = object->parent()) {
        const auto* button = object->GetComponent<engine::Button>();
        if (button && button->enabled()) return object;
        const auto* trigger = object->GetComponent<engine::EventTrigger>();
        if (trigger && trigger->enabled()) return object;
    }
    return nullptr;
}

inline bool IsAncestor(const engine::GameObject* maybeParent, const engine::GameObject* object) {
    for (const engine::GameObject* at = object ? object->parent() : nullptr; at; at = at->parent()) {
        if (at == maybeParent) return true;
    }
    return false;
}

inline std::string Describe(const engine::GameObject* object, const engine::Rect& rect) {
    std::string path = object->name();
    for (const engine::GameObject* at = object->parent(); at; at = at->parent())
        path = at->name() + "/" + path;
    return fmt::format("{} [{:.0f}..{:.0f} x {:.0f}..{:.0f}]", path, rect.xMin(), rect.xMax(), rect.yMin(),
                       rect.yMax());
}

struct Control {
    const engine::GameObject* object = nullptr;
    engine::Rect rect;  // reference units from the lower-left, cut to what its masks let show
    int reached = 0;    // of the sample points inside it, those where a tap lands on it
    int samples = 0;
};

// Every tap target a player can reach somewhere on the screen: a button or trigger whose own
// raycast rectangle is, at least in part, the topmost thing under the pointer.
inline std::vector<Control> ShownControls() {
    std::vector<Control> controls;
    for (const engine::UiTree::Node& node : engine::UiTree::Collect()) {
        const engine::Graphic* graphic = node.graphic;
        if (!graphic->raycastTarget || !node.raycastsPass || !graphic->enabled()) continue;
        const engine::GameObject* object = graphic->gameObject();
        if (PressHandlerOf(object) != object) continue;
        const auto* button = object->GetComponent<engine::Button>();
        if (button && !button->IsInteractable()) continue;
        engine::Rect rect = node.placement.CanvasRect();
        if (node.clip) {
            const float xMin = std::max(rect.xMin(), node.clip->xMin());
            const float yMin = std::max(rect.yMin(), node.clip->yMin());
            const float xMax = std::min(rect.xMax(), node.clip->xMax());
            const float yMax = std::min(rect.yMax(), node.clip->yMax());
            if (xMax <= xMin || yMax <= yMin) continue;
            rect = engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
        }
        Control control{object, rect};
        constexpr int kSteps = 6;
        constexpr float kInset = 2.0f;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const engine::Vector2 at{
                    rect.xMin() + kInset + (rect.width - 2 * kInset) * static_cast<float>(i) / kSteps,
                    rect.yMin() + kInset + (rect.height - 2 * kInset) * static_cast<float>(j) / kSteps};
                const engine::Graphic* top = engine::UiTree::Raycast(at);
                const engine::GameObject* handler = top ? PressHandlerOf(top->gameObject()) : nullptr;
                ++control.samples;
                if (handler == object || IsAncestor(object, handler)) ++control.reached;
            }
        }
        if (control.reached > 0) controls.push_back(control);
    }
    return controls;
}

// Panels (a window's frame, a page of a book: a picture of 300 x 300 or more, narrower than the
// screen, unlike dimming and backgrounds) stand clear of the banner too, or the banner cuts them.
inline std::vector<std::string> PanelFaults(float bottom) {
    std::vector<std::string> faults;
    if (bottom <= 0.0f) return faults;
    constexpr float kPanelSide = 300.0f;
    for (const engine::UiTree::Node& node : engine::UiTree::Collect()) {
        const engine::Graphic* graphic = node.graphic;
        if (!graphic->enabled() || node.alpha <= 0.0f || dynamic_cast<const engine::Text*>(graphic)) continue;
        if (PressHandlerOf(graphic->gameObject())) continue;
        const engine::Rect r = node.placement.CanvasRect();
        const bool wholeScreen = r.width >= kScreenWidth - 0.5f && r.height >= kScreenHeight - 0.5f;
        const bool background = r.xMin() <= 0.5f && r.xMax() >= kScreenWidth - 0.5f;  // a floor, a sky
        if (wholeScreen || background || node.clip || r.width < kPanelSide || r.height < kPanelSide) continue;
        if (r.xMax() <= 0.0f || r.xMin() >= kScreenWidth) continue;  // another page of a strip
        if (r.yMin() < bottom - 0.5f)
            faults.push_back("a panel under the banner: " + Describe(graphic->gameObject(), r));
    }
    return faults;
}

inline const engine::Canvas* CanvasOf(const engine::GameObject* object) {
    const auto* element = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return element ? element->canvas() : nullptr;
}

inline bool WholeScreen(const engine::GameObject* object) {
    const auto* element = object->GetComponent<engine::RectTransform>();
    if (!element) return true;
    const engine::Rect r = element->canvasRect();
    return r.width >= kScreenWidth - 0.5f && r.height >= kScreenHeight - 0.5f;
}

// A control its own screen hides in part under one of its panels while the rest shows through the
// dimming (a list's close button peeking out from under the detail page): a fault though no tap
// reaches it.
inline std::vector<std::string> PeekingFaults() {
    std::vector<std::string> faults;
    for (const engine::UiTree::Node& node : engine::UiTree::Collect()) {
        const engine::Graphic* graphic = node.graphic;
        if (!graphic->raycastTarget || !graphic->enabled() || node.alpha <= 0.0f) continue;
        const engine::GameObject* object = graphic->gameObject();
        if (PressHandlerOf(object) != object || node.clip) continue;
        const engine::Rect r = node.placement.CanvasRect();
        int ownPanel = 0;
        int elsewhere = 0;
        for (int i = 0; i <= 6; ++i) {
            for (int j = 0; j <= 6; ++j) {
                const engine::Vector2 at{r.xMin() + 2 + (r.width - 4) * static_cast<float>(i) / 6,
                                         r.yMin() + 2 + (r.height - 4) * static_cast<float>(j) / 6};
                const engine::Graphic* top = engine::UiTree::Raycast(at);
                if (!top) continue;
                const engine::GameObject* hit = top->gameObject();
                if (PressHandlerOf(hit) == object || IsAncestor(object, hit)) continue;
                if (!WholeScreen(hit) && CanvasOf(hit) == CanvasOf(object)) {
                    ++ownPanel;
                } else {
                    ++elsewhere;
                }
            }
        }
        if (ownPanel > 0 && elsewhere > 0)
            faults.push_back("peeking out from under a panel of its screen: " + Describe(object, r));
    }
    return faults;
}

// Faults of the controls on screen: outside the screen, under the banner (when `bottom` is its top),
// partly covered by something else, or overlapping another control.
inline std::vector<std::string> ControlFaults(float bottom) {
    std::vector<std::string> faults = PanelFaults(bottom);
    for (std::string& fault : PeekingFaults())
        faults.push_back(std::move(fault));
    const std::vector<Control> controls = ShownControls();
    for (const Control& control : controls) {
        const engine::Rect& r = control.rect;
        const std::string what = Describe(control.object, r);
        if (r.xMin() < -0.5f || r.xMax() > kScreenWidth + 0.5f || r.yMax() > kScreenHeight + 0.5f)
            faults.push_back("off the screen: " + what);
        if (r.yMin() < bottom - 0.5f) faults.push_back("under the banner: " + what);
        if (control.reached < control.samples)
            faults.push_back(fmt::format("partly covered ({} of {} points reach it): {}", control.reached,
                                         control.samples, what));
    }
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const Control& first = controls[a];
            const Control& second = controls[b];
            if (IsAncestor(first.object, second.object) || IsAncestor(second.object, first.object)) continue;
            const float w = std::min(first.rect.xMax(), second.rect.xMax()) -
                            std::max(first.rect.xMin(), second.rect.xMin());
            const float h = std::min(first.rect.yMax(), second.rect.yMax()) -
                            std::max(first.rect.yMin(), second.rect.yMin());
            if (w > 0.5f && h > 0.5f)
                faults.push_back("overlapping: " + Describe(first.object, first.rect) + " and " +
                                 Describe(second.object, second.rect));
        }
    }
    return faults;
}

// Faults of the labels drawn: below the readable size, wider or taller than their box, or with a
// line that ends inside a word.
inline std::vector<std::string> TextFaults() {
    std::vector<std::string> faults;
    for (const engine::UiTree::Node& node : engine::UiTree::Collect()) {
        const auto* text = dynamic_cast<const engine::Text*>(node.graphic);
        if (!text || text->text.empty() || !text->enabled()) continue;
        const engine::Vector2 box = node.placement.size;
        const engine::TextLayout layout = text->DrawnLayout();
        const std::string what = fmt::format(
            "\"{}\" in {} ({:.0f} x {:.0f})", text->text,
            text->gameObject()->parent() ? text->gameObject()->parent()->name() : text->gameObject()->name(),
            box.x, box.y);
        const int size = text->drawnFontSize();
        if (size < engine::Text::kReadableSize) faults.push_back(fmt::format("drawn at {}: {}", size, what));
        if (layout.width() > box.x + 0.5f)
            faults.push_back(fmt::format("wider ({:.0f}): {}", layout.width(), what));
        if (layout.height() > box.y + 0.5f)
            faults.push_back(fmt::format("taller ({:.0f}): {}", layout.height(), what));
        if (layout.breaksAWord()) faults.push_back("a word broken: " + what);
    }
    return faults;
}

}  // namespace screencheck
