/*
 * Builds message dialogs out of engine UI objects. MassageWindow_Syoki stores the canvas and the
 * look and measures one character; MassageWindow_Put sizes text, panel and buttons from those
 * figures, so the set-up has to come first. A press comes back through Answer, which turns the
 * button's name into an index and sends it to the caller's method. The remembered caller, method,
 * text size and dimming object belong to the latest dialog.
 */
#include "foundation/MessageWindow.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kScreen{640.0f, 1136.0f};
constexpr engine::Color kDimming{0.3f, 0.3f, 0.3f, 0.5f};
constexpr float kButtonGap = 8.0f;
constexpr float kLabelInset = 10.0f;
constexpr float kPanelButtonRoom = 20.0f;
constexpr float kLineExtra = 7.0f;
constexpr std::string_view kMeasureGlyph = "あ";

// Characters as the player reads them: UTF-8 lead bytes, line breaks included.
int CharacterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx and are skipped: "あ" followed by a line break and
    // "b" is five bytes but counts as 3.
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

GameObject* AddElement(std::string name, GameObject* parent, Vector2 size) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    RectTransform::Add(object, {0.0f, 0.0f}, size);
    return object;
}

void UseSlicedPicture(engine::Image& image, const std::string& picture) {
    if (picture.empty()) return;
    image.sprite = picture;
    image.type = engine::ImageType::Sliced;
}

engine::TextAnchor AlignmentOf(int basyo) {
    switch (basyo) {
        case 1:
            return engine::TextAnchor::MiddleCenter;
        case 2:
            return engine::TextAnchor::MiddleRight;
        default:
            return engine::TextAnchor::UpperLeft;
    }
}

}  // namespace

void MessageWindow::Methods(engine::MethodTable<MessageWindow>& table) {
    table.Bind("btn_Down", &MessageWindow::btn_Down);
}

void MessageWindow::MassageWindow_Syoki(GameObject* my_canvas, std::string haikei, float r, float g, float b,
                                        float a, std::string my_font, std::string btn_haikei, float btn_r,
                                        float btn_g, float btn_b, float btn_a) {
    _canvas = my_canvas;
    _sprite_haikei = std::move(haikei);
    _font_color = {r, g, b, a};
    _font_name = std::move(my_font);
    _btn_sprite_haikei = std::move(btn_haikei);
    _btn_font_color = {btn_r, btn_g, btn_b, btn_a};
    // Comes last, because the measurement needs the canvas stored above.
    MeasureFont();
}

void MessageWindow::MeasureFont() {
    float width = static_cast<float>(_font_size);
    float height = static_cast<float>(_font_size);
    if (_canvas) {
        GameObject* probe = AddElement("Text", _canvas.get(), {});
        auto* text = probe->AddComponent<engine::Text>(std::string(kMeasureGlyph), _font_size);
        width = text->preferredWidth();
        height = text->preferredHeight();
        GameObject::Destroy(probe);
    }
    if (width <= 0.0f) {
        // Without a face to measure, a square em keeps the line arithmetic away from zero.
        engine::Log::Warning(
            fmt::format("MessageWindow could not measure its font; using {} units a character", _font_size));
        width = height = static_cast<float>(std::max(_font_size, 1));
    }
    _font_wh = {width, height + kLineExtra};
    // Rounding the character width up keeps the count low, so that lines stay inside the margins:
    // with _width_max 500, _yohaku 30 and a width of 24.3, 440 / 25 gives 17.
    const int perLine = static_cast<int>((_width_max - 2 * _yohaku) / std::ceil(_font_wh.x));
    // TextArea divides by this, so it may not fall to 0.
    _moji_cnt_max = std::max(perLine, 1);
}

// Estimates the size from the character count alone. With 10 to a line, 9 characters take one line
// nine wide, 25 take 25 / 10 + 1 = 3 full-width lines, and exactly 10 already take 2.
Vector2 MessageWindow::TextArea(const std::string& text) const {
    const int n = CharacterCount(text);
    if (n < _moji_cnt_max) return {_font_wh.x * static_cast<float>(n), _font_wh.y};
    return {_font_wh.x * static_cast<float>(_moji_cnt_max),
            _font_wh.y * static_cast<float>(n / _moji_cnt_max + 1)};
}

// The k buttons share the width with k + 1 gaps of 8: 500 and two buttons give (500 - 24) / 2 =
// 238. The 8 has to agree with kButtonGap, which spaces them.
float MessageWindow::ButtonWidth(int width_max, int k) {
    if (k <= 0) return 0.0f;
    return static_cast<float>(width_max - 8 * (k + 1)) / static_cast<float>(k);
}

// Centres the row on 0. An odd count has its middle button there: width 100 and k = 3 give -108, 0
// and 108. An even count straddles it: width 238 and k = 2 give -123 and 123.
float MessageWindow::ButtonX(float width, int k, int i) {
    const float pitch = width + kButtonGap;
    const float first = k % 2 == 1 ? -pitch * static_cast<float>(k / 2)
                                   : -pitch / 2.0f - pitch * static_cast<float>(k / 2 - 1);
    return first + static_cast<float>(i) * pitch;
}

GameObject* MessageWindow::MassageWindow_Put(std::string message_funtion, const std::string& masage_text,
                                             int basyo, GameObject* call_obj, float obj_Y,
                                             const std::optional<std::vector<std::string>>& btn_moji) {
    if (!_canvas) {
        engine::Log::Error("MessageWindow has no canvas to build its dialog on");
        return nullptr;
    }
    _call_obj = call_obj;
    _message_funtion = std::move(message_funtion);
    GameObject* root = AddElement("MassageWindow", _canvas.get(), kScreen);
    _size = TextArea(masage_text);

    GameObject* dimming = AddElement("Toumei_Haikei", root, kScreen);
    dimming->AddComponent<engine::Image>(kDimming);  // takes the pointer: nothing below can be touched
    _toumei_haikei = dimming;

    GameObject* group = AddElement("Massage", root, {});
    GameObject* panel = AddElement("MasageHaikei", group, {});
    auto* panelImage = panel->AddComponent<engine::Image>();
    if (!_sprite_haikei.empty()) {
        UseSlicedPicture(*panelImage, _sprite_haikei);
        panelImage->raycastTarget = false;
    }

    GameObject* textObject = AddElement("Text", group, _size);
    auto* text = textObject->AddComponent<engine::Text>(masage_text, _font_size, _font_color);
    text->raycastTarget = false;
    text->alignment = AlignmentOf(basyo);
    // The area's height is an estimate, so text that needs more lines is drawn past it.
    text->verticalOverflow = engine::VerticalWrapMode::Overflow;

    auto* panelRect = panel->GetComponent<RectTransform>();
    // An empty list is not the same as none: it adds no buttons but still makes the taller,
    // full-width panel.
    if (btn_moji) {
        AddButtons(group, *btn_moji, _call_obj, _message_funtion);
        // The group moves up and the panel down by the same amount, which leaves the panel centred
        // on obj_Y with the text's centre above it. A _btn_height of 60 gives a lift of 38.
        const float lift = _btn_height / 2.0f + kButtonGap;
        panelRect->sizeDelta = {static_cast<float>(_width_max + _yohaku),
                                _size.y + static_cast<float>(_yohaku) + _btn_height + kPanelButtonRoom};
        panel->transform().localPosition = {0.0f, -lift, 0.0f};
        group->transform().localPosition = {0.0f, lift + obj_Y, 0.0f};
    } else {
        panelRect->sizeDelta = {_size.x + static_cast<float>(_yohaku), _size.y + static_cast<float>(_yohaku)};
        group->transform().localPosition = {0.0f, obj_Y, 0.0f};
    }
    return root;
}

void MessageWindow::AddButtons(GameObject* group, const std::vector<std::string>& btn_moji,
                               const engine::Ref<GameObject>& caller, const std::string& method) {
    const int k = static_cast<int>(btn_moji.size());
    if (k == 0) return;
    const float width = ButtonWidth(_width_max, k);
    const float y = -(_size.y / 2.0f + _btn_height / 2.0f + kButtonGap);
    for (int i = 0; i < k; ++i) {
        // Answer reads the number after the underscore, so this name is how a press carries its
        // index.
        const std::string name = fmt::format("Btn_{}", i);
        GameObject* button = AddElement(name, group, {width, _btn_height});
        button->transform().localPosition = {ButtonX(width, k, i), y, 0.0f};
        auto* image = button->AddComponent<engine::Image>();
        UseSlicedPicture(*image, _btn_sprite_haikei);
        // Each button answers the dialog it belongs to, even after a later dialog (a toast, say)
        // has replaced the remembered caller.
        button->AddComponent<engine::EventTrigger>()->Add(
            engine::EventTriggerType::PointerDown,
            [caller, method, name](const engine::PointerEventData&) { Answer(caller, method, name); });

        GameObject* labelObject =
            AddElement("Text", button, {width - kLabelInset, _btn_height - kLabelInset});
        auto* label = labelObject->AddComponent<engine::Text>(btn_moji[static_cast<std::size_t>(i)],
                                                              _btn_font_size, _btn_font_color);
        label->raycastTarget = false;
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->resizeTextForBestFit = _btn_bestFit;
        label->resizeTextMaxSize = _btn_font_size;
    }
}

// Goes to the latest dialog's caller, unlike the press handlers made in AddButtons, which keep
// their own.
void MessageWindow::btn_Down(std::string obj_name) {
    Answer(_call_obj, _message_funtion, obj_name);
}

void MessageWindow::Answer(const engine::Ref<GameObject>& caller, const std::string& method,
                           std::string_view obj_name) {
    // "Btn_2" is cut after its first underscore and gives 2; a name without one leaves the number
    // empty and is refused.
    const std::size_t cut = obj_name.find('_');
    const std::string_view number =
        cut == std::string_view::npos ? std::string_view{} : obj_name.substr(cut + 1);
    int index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // from_chars stops at the first character it cannot use, so comparing end refuses "Btn_2a"; a
    // number too large for int sets error.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        engine::Log::Warning(fmt::format("MessageWindow: \"{}\" is not a dialog button", obj_name));
        return;
    }
    // An empty caller reference or an empty method name makes the press do nothing.
    if (caller && !method.empty())
        caller->SendMessage(method, index, engine::SendMessageOptions::DontRequireReceiver);
}

void MessageWindow::Set_toumei_haikei(float r, float g, float b, float a) {
    if (!_toumei_haikei) return;
    if (auto* image = _toumei_haikei->GetComponent<engine::Image>()) image->color = {r, g, b, a};
}

// Removes the dimming alone: text, panel and buttons stay, and the pointer is no longer held back
// from what lies below.
void MessageWindow::Set_toumei_haikei_Destroy() {
    if (_toumei_haikei) GameObject::Destroy(_toumei_haikei.get());
}
