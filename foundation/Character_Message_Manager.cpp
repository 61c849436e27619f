/*
 * Shows one question at a time. A request is checked, claims the box through _chk, fills in the
 * text, portrait and buttons, and stays up until a button press closes it and sends the button's
 * index to the stored caller. A request that arrives while _chk is set is dropped, not queued. A
 * caller that must not lose its message therefore awaits WaitUntilFree first and opens the box in
 * the same step its wait ends.
 */
#include "foundation/Character_Message_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"

namespace {

// Two answers side by side: a large first one (scale 1.1) and a plain second one both stay inside
// the box, with a gap between them.
constexpr float kTwoButtonX = 138.0f;
constexpr float kPortraitScale = 2.0f;
constexpr float kLargeButtonScale = 1.1f;
constexpr engine::Color kDimmedButton = engine::Color::From255(125, 125, 125, 255);

// Buttons beyond the two the box has are never laid out or styled.
std::size_t ShownButtons(const std::vector<std::string>& labels) {
    return std::min<std::size_t>(labels.size(), 2);
}

}  // namespace

void Character_Message_Manager::Methods(engine::MethodTable<Character_Message_Manager>& table) {
    table.Bind("Btn_Exit_End", &Character_Message_Manager::Btn_Exit_End);
    table.Require("_tween_Poyon", &Character_Message_Manager::_tween_Poyon);
    table.Require("_canvas", &Character_Message_Manager::_canvas);
    table.Require("_text", &Character_Message_Manager::_text);
    table.Require("_btn_Obj", &Character_Message_Manager::_btn_Obj);
    table.Require("_text_btn", &Character_Message_Manager::_text_btn);
    table.Require("_character_Image", &Character_Message_Manager::_character_Image);
    table.Require("_btn_Image", &Character_Message_Manager::_btn_Image);
}

void Character_Message_Manager::Awake() {
    _canvas->SetActive(false);
    _chk = false;
}

bool Character_Message_Manager::Free() const {
    // An empty reference in the list counts as a closed panel. A panel that is itself switched on
    // but stands under an inactive parent counts as closed too, since only what is active in the
    // hierarchy blocks.
    return !_chk && std::none_of(_panels_beside.begin(), _panels_beside.end(),
                                 [](const auto& panel) { return panel && panel->activeInHierarchy(); });
}

engine::Routine Character_Message_Manager::WaitUntilFree(engine::Ref<Character_Message_Manager> box) {
    // Named, not a temporary of the co_await: GCC 12 destroys a capturing lambda temporary there twice.
    const auto free = [box] {
        const Character_Message_Manager* manager = box.get();
        // A box that no longer exists counts as free; otherwise a notice waiting on it would never
        // go on.
        return !manager || manager->Free();
    };
    co_await engine::WaitUntil(free);
}

bool Character_Message_Manager::RequestIsValid(int char_nam, const std::vector<std::string>& btn_moji,
                                               const std::vector<int>& btn_cr) const {
    // With five portraits the numbers 0 to 4 pass; with an empty list every request is refused.
    if (char_nam < 0 || static_cast<std::size_t>(char_nam) >= _sprite_Image.size()) {
        engine::Log::Error(
            fmt::format("Character message refused: portrait {} is not one of the {} portraits", char_nam,
                        _sprite_Image.size()));
        return false;
    }
    // Message_Moji_Set reads one code per shown button without a further check, so too few codes
    // must stop here. Extra codes do no harm: two labels with three codes pass, one label with
    // none is refused.
    if (btn_cr.size() < ShownButtons(btn_moji)) {
        engine::Log::Error(fmt::format("Character message refused: {} button styles for {} buttons",
                                       btn_cr.size(), ShownButtons(btn_moji)));
        return false;
    }
    return true;
}

void Character_Message_Manager::Message_Moji_Set(std::string moji, int char_nam,
                                                 const std::vector<std::string>& btn_moji,
                                                 engine::GameObject* call_obj, std::string message_funtion,
                                                 bool poyo, const std::vector<int>& btn_cr) {
    if (_chk) {
        engine::Log::Info("★キャラクターメッセージは実行中です。");
        return;
    }
    // Checked before any member changes, so a refused request leaves the box closed and still free
    // for the next caller.
    if (!RequestIsValid(char_nam, btn_moji, btn_cr)) return;

    _chk = true;
    // May be null: the press then closes the box and no answer is sent.
    _call_obj = call_obj;
    _message_funtion = std::move(message_funtion);
    _canvas->SetActive(true);
    _text->text = std::move(moji);
    ShowPortrait(char_nam);
    LayOutButtons(btn_moji);
    if (poyo) StartCoroutine(BounceAfterFrame());
    for (std::size_t i = 0; i < ShownButtons(btn_moji); ++i)
        ApplyStyle(i, btn_cr[i]);
}

void Character_Message_Manager::ShowPortrait(int char_nam) {
    _character_Image->sprite = _sprite_Image[static_cast<std::size_t>(char_nam)];
    // Comes after the new sprite is assigned, because the native size is that of the current
    // picture; the portrait is then shown at twice that size.
    _character_Image->SetNativeSize();
    _character_Image->transform().localScale = {kPortraitScale, kPortraitScale, 1.0f};
}

void Character_Message_Manager::LayOutButtons(const std::vector<std::string>& btn_moji) {
    // With no label or more than two, the button texts, positions and visibility stay as they
    // were; the rest of the request still goes ahead.
    if (btn_moji.size() != 1 && btn_moji.size() != 2) {
        engine::Log::Info("ボタンの数が対応していない");
        return;
    }
    engine::Transform& first = _btn_Obj[0]->transform();
    // Both buttons take the first one's height, so moving that one in the scene moves the row. Two
    // labels put them at x -138 and 138, a single label puts the first at 0.
    const float y = first.localPosition.y;
    if (btn_moji.size() == 2) {
        _btn_Obj[1]->SetActive(true);
        first.localPosition = {-kTwoButtonX, y, 0.0f};
        _btn_Obj[1]->transform().localPosition = {kTwoButtonX, y, 0.0f};
    } else {
        // The second button stays hidden until a request with two labels switches it on again.
        _btn_Obj[1]->SetActive(false);
        first.localPosition = {0.0f, y, 0.0f};
    }
    for (std::size_t i = 0; i < btn_moji.size(); ++i) {
        _text_btn[i]->text = btn_moji[i];
    }
}

void Character_Message_Manager::ApplyStyle(std::size_t button, int code) {
    // The buttons are reused, so each known code writes both scale and tint. A normal button after
    // a large one thus goes back from 1.1 to 1.0, and a dimmed one gets its white tint back.
    float scale = 1.0f;
    engine::Color tint = engine::Color::white();
    switch (code) {
        case kStyleNormal:
            break;
        case kStyleLarge:
            scale = kLargeButtonScale;
            break;
        case kStyleDimmed:
            tint = kDimmedButton;
            break;
        default:
            // An unknown code leaves before anything is written, so the button keeps the look of
            // an earlier request.
            return;
    }
    _btn_Image[button]->color = tint;
    engine::Vector3& size = _btn_Obj[button]->transform().localScale;
    // Written through the reference into the transform itself; the depth scale is kept.
    size = {scale, scale, size.z};
}

engine::Routine Character_Message_Manager::BounceAfterFrame() {
    // The sound and the movement start together, after the frame in which the box was opened has
    // ended.
    co_await engine::WaitForEndOfFrame();
    AudioManager::PlayEffect("Poyon");
    _tween_Poyon->Move_Start();
}

void Character_Message_Manager::Btn_Exit_End(int btn_nam) {
    AudioManager::PlayEffect("Btn");
    engine::Log::Info("ボタン");
    _canvas->SetActive(false);
    // Closed before the answer, so the answer may open the next box at once.
    _chk = false;
    if (_call_obj)
        _call_obj->SendMessage(_message_funtion, btn_nam, engine::SendMessageOptions::DontRequireReceiver);
}
