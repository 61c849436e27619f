#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

// The zoo's trophy: the average animal level as stars and a cup, explained when tapped.
class Level_Cup_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::Image> _cupImage;
    std::array<std::string, 3> _sprite;  // cups: average 1 or 2, 3 or 4, 5
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<engine::Text> _lv_text;

    // Set by the code.
    int _lv_average = 1;

    static void Methods(engine::MethodTable<Level_Cup_Manager>& table);
    void Start() override;

    void Btn_Cup();
    void Message_Exit();

    // Each area's levels summed and divided by 25, the four areas' results averaged, all truncated;
    // a frozen animal counts level 1.
    static int Lv_Average();
    // The cup, the message and its portrait belong to one of three steps: 1-2, 3-4 and 5.
    static int Cup_Step(int average);
};
