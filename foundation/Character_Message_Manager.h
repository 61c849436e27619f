#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Tween_Poyon.h"

// The scene's one modal question box: a text, a character portrait and one or two buttons. A press
// closes the box and answers the caller by method name with the pressed button's index.
class Character_Message_Manager : public engine::Component {
  public:
    // Button looks by code: 0 normal, 1 enlarged, 2 dimmed.
    static constexpr int kStyleNormal = 0;
    static constexpr int kStyleLarge = 1;
    static constexpr int kStyleDimmed = 2;

    // Set by the scene; the references are required, the panels beside may be none.
    engine::Ref<Tween_Poyon> _tween_Poyon;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::Text> _text;
    std::array<engine::Ref<engine::GameObject>, 2> _btn_Obj;
    std::array<engine::Ref<engine::Text>, 2> _text_btn;
    engine::Ref<engine::Image> _character_Image;
    std::vector<std::string> _sprite_Image;  // portraits by index
    std::array<engine::Ref<engine::Image>, 2> _btn_Image;
    // The scene's other panels that stand over everything like the box (the zoo's away income, the
    // review panel): a notice that waits for its turn waits for them too.
    std::vector<engine::Ref<engine::GameObject>> _panels_beside;

    // Set by the code.
    bool _chk = false;
    engine::Ref<engine::GameObject> _call_obj;
    std::string _message_funtion;

    static void Methods(engine::MethodTable<Character_Message_Manager>& table);
    void Awake() override;

    // Opens the box, unless one is open or the portrait or a button style is missing for the
    // request; `btn_cr` holds one style code per label.
    void Message_Moji_Set(std::string moji, int char_nam, const std::vector<std::string>& btn_moji,
                          engine::GameObject* call_obj, std::string message_funtion, bool poyo,
                          const std::vector<int>& btn_cr);
    // Bound in the scene to each button with its index.
    void Btn_Exit_End(int btn_nam);

    // Neither the box nor a panel beside it is open.
    bool Free() const;
    // Ends in the first routine step, from the next frame on, in which the box is free (at once
    // without a box). Notices that would come at the same time thus come one after the other: each
    // opens in the step its wait ends, so the next one waits for it.
    static engine::Routine WaitUntilFree(engine::Ref<Character_Message_Manager> box);

  private:
    bool RequestIsValid(int char_nam, const std::vector<std::string>& btn_moji,
                        const std::vector<int>& btn_cr) const;
    void ShowPortrait(int char_nam);
    void LayOutButtons(const std::vector<std::string>& btn_moji);
    void ApplyStyle(std::size_t button, int code);
    engine::Routine BounceAfterFrame();
};
