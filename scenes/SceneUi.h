#pragma once

#include <string>
#include <utility>

#include "art/ui/UiPictures.h"
#include "engine/core/Math.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class GameObject;
class Image;
}  // namespace engine

// The building blocks scene builders lay their screens out with, so that a label or a button
// looks and behaves the same on every screen. Positions are from the middle of the parent.
namespace scenes {

// How a button with a caption looks: its face, its caption's size and ink, and how much smaller
// than the button the caption's box is.
struct ButtonLook {
    engine::Color face;
    int fontSize = 26;
    engine::Color ink = engine::Color::white();
    engine::Vector2 captionInset{};
};

// Every screen's Close (and the like: Exit, Back) wears one face, so that a player knows it anywhere;
// the bright faces stay for the actions a screen leads to.
inline constexpr engine::Color kCloseFace = art::ui::ToColor(art::palette::kButtonQuiet);

// An empty UI element of `size`.
engine::GameObject* AddElement(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                               engine::Vector2 size);

// A plain coloured rectangle.
engine::Image* AddImage(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                        engine::Vector2 size, engine::Color color);

// Text on an existing element. Labels never catch touches: the element under them does.
engine::Text* AddText(engine::GameObject* object, std::string content, int fontSize, engine::Color ink,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// An element holding only a label.
engine::Text* AddLabel(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                       engine::Vector2 size, std::string content, int fontSize, engine::Color ink,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// A screen's title: a label in the kit's rounded bold face (Chinese and Thai keep their own faces).
engine::Text* AddTitle(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                       engine::Vector2 size, std::string content, int fontSize, engine::Color ink);

// A button with its caption in a child named "Text", drawn as the kit's pill of the look's face
// colour, with its pressed and unavailable pictures. A caption ink that would not read on the face
// (white on cream) is replaced by one that does.
engine::Button* AddButton(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                          engine::Vector2 size, std::string caption, const ButtonLook& look);

// Gives a button on an Image the kit's pill of `face` with its pressed and unavailable pictures;
// the image's own colour stays free for the game's tints (a dimmed choice).
void UseButtonLook(engine::Button* button, engine::Color face);
// The ink a caption takes on `face`: `ink` where it reads, else dark on light and white on dark.
engine::Color CaptionInk(engine::Color face, engine::Color ink);
// The box a caption of a button of `buttonSize` takes, `inset` smaller and clear of a pill's round ends.
engine::Vector2 CaptionBox(engine::Vector2 buttonSize, engine::Vector2 inset);
// How far up from the button's middle its caption sits, so that it stands on the face, not the lip.
float CaptionLift(engine::Vector2 buttonSize);

// A rounded card with a shadow: the kit's panel.
engine::Image* AddCard(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                       engine::Vector2 size, engine::Color face);
// Gives an existing image the kit's card of `face`.
void UseCardLook(engine::Image* image, engine::Color face);
// The dark rounded plate a counter's figures stand on.
void UsePlateLook(engine::Image* image, engine::Color face);
// A counter's figures (coins, stamina): ringed in the ink of the night, so they read on any ground.
void UseCounterFigures(engine::Text* figures);

// A round red "!" badge of `side` that calls for a look (a hungry pen, a page with news); hidden or
// shown by the caller.
engine::GameObject* AddAlertMark(engine::GameObject* parent, engine::Vector2 position, float side);

enum class ScrollAxis { Vertical, Horizontal };

// A masked scroll view of `size` with its content anchored at the view's top (and left, for a
// horizontal one), ready for a recycling list to fill.
std::pair<engine::ScrollRect*, engine::RectTransform*> AddScrollView(
    const std::string& name, engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size,
    engine::Color background, ScrollAxis axis);

// Letter- or pillar-boxes a world camera to the 640 x 1136 portrait screen, as the canvases are, so a
// window of any shape shows the same field.
void KeepPortraitAspect(engine::GameObject* camera);

// A scroll bar's track with its handle as a child named "Handle".
engine::Scrollbar* AddScrollbar(engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                                engine::Scrollbar::Direction direction, engine::Color track,
                                engine::Color handle);

}  // namespace scenes
