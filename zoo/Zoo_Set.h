#pragma once

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/Tween_Poyon.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

class Canvas_Scroll;

// One pen of the zoo: those of its five animals that are in the zoo (or snow while none is) and its
// feed box, whose picture tells how much feed is left. Tapping the box refills the pen, free.
class Zoo_Set : public engine::Component {
  public:
    static constexpr int kFed = 0;
    static constexpr int kHungry = 1;

    // Set by the scene.
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    std::array<engine::Ref<engine::SpriteRenderer>, Zoo_Small_Sprite_Manager::kPerPen> _zoo_Sprite;
    engine::Ref<engine::GameObject> _yukiObj;  // snow cover
    int _stg = 0;
    int _basyo = 0;
    engine::Ref<engine::GameObject> _btn_esa;  // its child "Mark" is the empty mark
    engine::Ref<engine::Image> _esa_Image;
    engine::Ref<Tween_Poyon> _tween_Poyon;
    std::array<std::string, 4> _esa_Sprite;  // 0 empty, 1 low, 2 half, 3 full
    engine::Ref<Canvas_Scroll> _canvas_Scroll;
    engine::Ref<engine::GameObject> _markObj;  // looked up by name when unset
    std::array<engine::Ref<engine::Animator>, Zoo_Small_Sprite_Manager::kPerPen> _animator;

    int _anime_move = -1;  // the state last given to the animators

    static void Methods(engine::MethodTable<Zoo_Set>& table);
    void Start() override;

    // Redraws the feed box for that many units.
    void Esa_Set(int esa_cnt);
    // Refills the pen to a full box.
    void Esa_hojyuu_set();
    void Btn_Esa_Get();

    void anime_set(int state);
    // The picture index for that many units.
    static int EsaPicture(int esa_cnt);

  private:
    engine::GameObject* Mark();
};
