/*
 * Builds UI elements in layers: a bare element with a RectTransform, an image or text on it, and
 * from those the buttons, cards, badges, scroll views and scroll bars. The Add functions, AddText
 * aside, create an object under the given parent and return what the caller goes on to set up; the
 * Use functions restyle something that exists already. Face colours go into pictures from art::ui,
 * and the caption helpers work out ink, box and lift from the same face and size, so that a
 * caption fits the picture beneath it.
 */
#include "scenes/SceneUi.h"

#include <algorithm>
#include <cmath>

#include "art/ui/UiPictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/AspectCamera.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject* AddElement(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    engine::RectTransform::Add(object, position, size);
    return object;
}

engine::Image* AddImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                        Color color) {
    return AddElement(name, parent, position, size)->AddComponent<engine::Image>(color);
}

engine::Text* AddText(GameObject* object, std::string content, int fontSize, Color ink,
                      engine::TextAnchor alignment) {
    auto* text = object->AddComponent<engine::Text>(std::move(content), fontSize, ink);
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

engine::Text* AddLabel(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                       std::string content, int fontSize, Color ink, engine::TextAnchor alignment) {
    return AddText(AddElement(name, parent, position, size), std::move(content), fontSize, ink, alignment);
}

engine::Text* AddTitle(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                       std::string content, int fontSize, Color ink) {
    engine::Text* title = AddLabel(name, parent, position, size, std::move(content), fontSize, ink);
    title->fontStyle = engine::FontStyle::Rounded;
    return title;
}

engine::Button* AddButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                          std::string caption, const ButtonLook& look) {
    // The Image has to be on the object before UseButtonLook runs, since that function finds it
    // with GetComponent to show the normal picture. It starts white so that the picture keeps its
    // own colours.
    GameObject* object = AddImage(name, parent, position, size, Color::white())->gameObject();
    auto* button = object->AddComponent<engine::Button>();
    UseButtonLook(button, look.face);
    AddLabel("Text", object, {0, CaptionLift(size)}, CaptionBox(size, look.captionInset), std::move(caption),
             look.fontSize, CaptionInk(look.face, look.ink));
    return button;
}

void UseButtonLook(engine::Button* button, Color face) {
    using art::ui::ButtonPicture;
    using art::ui::ButtonState;
    button->normalSprite = ButtonPicture(face, ButtonState::Normal);
    button->pressedSprite = ButtonPicture(face, ButtonState::Pressed);
    button->disabledSprite = ButtonPicture(face, ButtonState::Unavailable);
    // The pictures show the states; the tints would only muddy them.
    button->pressedColor = Color::white();
    // An alpha of 230 out of 255 leaves an unavailable button about 90 percent opaque, on top of
    // its own picture.
    button->disabledColor = Color::From255(255, 255, 255, 230);
    // Shows the normal picture at once. On an object without an Image the state pictures are still
    // set and only this step is skipped.
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = button->normalSprite;
}

Color CaptionInk(Color face, Color ink) {
    constexpr double kReadable = 0.38;
    // Only the distance in lightness counts, in either direction. On a face at 0.90, an ink at
    // 1.00 is just 0.10 away and InkOn chooses instead, while an ink at 0.30 is 0.60 away and is
    // kept.
    if (std::abs(art::ui::Lightness(face) - art::ui::Lightness(ink)) >= kReadable) return ink;
    return art::ui::InkOn(face);
}

Vector2 CaptionBox(Vector2 buttonSize, Vector2 inset) {
    // A pill's round ends take half its height between them: the caption stays on the flat face.
    const bool pill = art::ui::IsPill(buttonSize.x, buttonSize.y);
    // The inset is the total taken off, not the margin per side. For a pill of 200 x 80 with an
    // inset of {10, 6}, half the height, 40, beats 10 and the box becomes 160 x 74; an inset wider
    // than 40 would win.
    const float sides = pill ? std::max(inset.x, buttonSize.y * 0.5f) : inset.x;
    return buttonSize - Vector2{sides, inset.y};
}

float CaptionLift(Vector2 buttonSize) {
    // Turns a distance from the button's top into an offset up from its middle: at a height of 80
    // and a caption middle of 36, the lift is 40 - 36 = 4.
    return buttonSize.y / 2 - static_cast<float>(art::ui::CaptionMiddle(buttonSize.x, buttonSize.y));
}

engine::Image* AddCard(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                       Color face) {
    engine::Image* image = AddImage(name, parent, position, size, Color::white());
    UseCardLook(image, face);
    return image;
}

void UseCardLook(engine::Image* image, Color face) {
    image->sprite = art::ui::CardPicture(face);
    // The face is already in the picture, so a colour left on the image from before would tint the
    // card a second time.
    image->color = Color::white();
}

void UseCounterFigures(engine::Text* figures) {
    constexpr int kRing = 2;
    figures->outline = {.width = kRing, .colour = art::ui::ToColor(art::palette::kNight)};
    figures->fontStyle = engine::FontStyle::Rounded;
}

void UsePlateLook(engine::Image* image, Color face) {
    image->sprite = art::ui::PlatePicture(face);
    image->color = Color::white();
}

GameObject* AddAlertMark(GameObject* parent, Vector2 position, float side) {
    GameObject* mark = AddElement("Mark", parent, position, {side, side});
    auto* badge = mark->AddComponent<engine::Image>();
    // The badge and its label both let touches through, so the mark doesn't block the element it
    // sits on.
    badge->raycastTarget = false;
    UsePlateLook(badge, art::ui::ToColor(art::palette::kAlert));
    // The "!" scales with the badge: a side of 40 gives a font size of 30, with fractions cut off.
    AddLabel("Text", mark, {0.0f, 0.0f}, {side, side}, "!", static_cast<int>(side * 0.75f), Color::white());
    return mark;
}

std::pair<engine::ScrollRect*, engine::RectTransform*> AddScrollView(const std::string& name,
                                                                     GameObject* parent, Vector2 position,
                                                                     Vector2 size, Color background,
                                                                     ScrollAxis axis) {
    GameObject* view = AddImage(name, parent, position, size, background)->gameObject();
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    const bool vertical = axis == ScrollAxis::Vertical;
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    GameObject* contentObject = GameObject::Create("Content", view);
    auto* content = contentObject->AddComponent<engine::RectTransform>();
    if (vertical) {
        // The anchors span the view's top edge, so a sizeDelta.x of 0 means exactly as wide as the
        // view, and the height starts as the view's own. With the pivot on that edge too, a later
        // change of height grows the content downward and leaves its top in place.
        content->anchorMin = {0.0f, 1.0f};
        content->anchorMax = {1.0f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeDelta = {0.0f, size.y};
    } else {
        // Both anchors meet in the top left corner, so here sizeDelta is the plain size, and a
        // wider content grows to the right from a fixed left edge.
        content->anchorMin = content->anchorMax = {0.0f, 1.0f};
        content->pivot = {0.0f, 1.0f};
        content->sizeDelta = size;
    }
    scroll->content = content;
    return {scroll, content};
}

void KeepPortraitAspect(GameObject* camera) {
    auto* aspect = camera->AddComponent<AspectCamera>();
    aspect->aspect = engine::Letterbox::kReference;
}

engine::Scrollbar* AddScrollbar(GameObject* parent, Vector2 position, Vector2 size,
                                engine::Scrollbar::Direction direction, Color track, Color handle) {
    GameObject* trackObject = AddImage("Scrollbar", parent, position, size, track)->gameObject();
    GameObject* handleObject = GameObject::Create("Handle", trackObject);
    auto* scrollbar = trackObject->AddComponent<engine::Scrollbar>();
    scrollbar->direction = direction;
    // The bar keeps the handle's rectangle, which gets no position or size of its own here.
    scrollbar->handleRect = handleObject->AddComponent<engine::RectTransform>();
    handleObject->AddComponent<engine::Image>(handle);
    return scrollbar;
}

}  // namespace scenes
