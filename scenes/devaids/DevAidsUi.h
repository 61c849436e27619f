#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "scenes/SceneUi.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine
class LogMenu;

// The pieces the developers' test scenes and panels share.
namespace scenes {

// The log view's canvas; what a test scene shows over the log view stands above it.
inline constexpr int kDevLogCanvasOrder = 30;

inline constexpr engine::Color kDevInk = engine::Color::From255(30, 36, 48);
inline constexpr ButtonLook kDevButtonLook{
    .face = engine::Color::From255(90, 160, 220), .fontSize = 24, .captionInset = {10, 10}};

// A gauge's frame with its fill, which shortens towards its left end; returns the fill.
engine::GameObject* AddDevGauge(const std::string& name, engine::GameObject* parent,
                                engine::Vector2 position);

// A masked vertical scroll view whose content hangs from the view's top edge.
std::pair<engine::ScrollRect*, engine::RectTransform*> AddDevScrollView(const std::string& name,
                                                                        engine::GameObject* parent,
                                                                        engine::Vector2 position,
                                                                        engine::Vector2 size);

// The scene's name and the tutorial counter, on one line.
void AddDevTutorialCounter(engine::GameObject* parent, float y);

// The log view on a canvas of its own: a scroll view of every log line, and a button that shows or
// hides it in the top-left corner under the frame-rate box, clear of every screen's controls.
LogMenu* AddDevLogView(engine::Vector2 position, engine::Vector2 size, bool shown);

}  // namespace scenes
