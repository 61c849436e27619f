#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Character_Message_Manager;
class Lv_Gloop;
class Tween_Poyon;
class Zoo_Small_Sprite_Manager;

// The laboratory's presentation of a freshly thawed animal: picture, name, level stars and the
// thaws still missing for the next level, a NEW or LEVEL UP banner, and the one-off hints of the
// first rare animal, second thaw and level-up. Its close opens the next exploration area once
// enough animals have been thawed in all.
class Ice_Open_Manager : public engine::Component {
  public:
    static constexpr int kRareHint = 5;    // SaveData::Tyuto_Kobetu
    static constexpr int kSecondHint = 4;  // SaveData::Tyuto_Kobetu
    static constexpr int kLvUpHint = 1;    // SaveData::Tyuto_Kobetu

    // Set by the scene.
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    engine::Ref<engine::GameObject> _canvas_Obj;
    engine::Ref<engine::GameObject> _nakamiObj;
    engine::Ref<engine::GameObject> _new_lvup_Obj;
    engine::Ref<Tween_Poyon> _nakami_tween_Poyon;
    engine::Ref<engine::Text> _text_name;
    engine::Ref<engine::Image> _zoo;
    engine::Ref<Lv_Gloop> _lv_Gloop;
    engine::Ref<engine::Text> _text_cnt;
    engine::Ref<engine::GameObject> _new_text_Obj;
    engine::Ref<engine::GameObject> _lvup_text_Obj;
    engine::Ref<engine::GameObject> _new_Anime;
    engine::Ref<engine::GameObject> _up_Anime;
    engine::Ref<Tween_Poyon> _tween_lvup;
    engine::Ref<Tween_Poyon> _tween_new;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;

    static void Methods(engine::MethodTable<Ice_Open_Manager>& table);
    void Start() override;
    void Update() override;

    // zoo_nam: {area, number} of the animal just thawed, its count already raised; presented after
    // byo seconds.
    void Syoki_Set(std::vector<int> zoo_nam, float byo);
    void Btn_Exit();
    void Message_Tyuto_End();
    void Message_Exit();

    // The screen is up and its animal has not come out yet (the wait after a capsule opens).
    bool Presenting() const;

    // Notices asked for and not yet shown, in order.
    std::size_t pendingNotices() const { return _notices.size(); }

  private:
    struct Notice {
        std::string moji;
        std::string message_funtion;
        bool poyo = false;
    };
    engine::Routine open_Move(std::vector<int> zoo_nam, float byo);
    engine::Routine new_Move();
    engine::Routine lvup_Move();
    engine::Routine nakami_Poyon();
    void Ask_Hint(int flag, int row);
    // The message box drops a request while it shows another, so every notice waits its turn.
    void Ask(Notice notice);
    void Show_Next();
    void Show_Banner(bool lvup);
    void Hide_All();

    std::deque<Notice> _notices;
    engine::RoutineHandle _open_routine{};
};
