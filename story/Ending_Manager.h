#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The ending: the credits roll up over a photo, faster while the player holds the screen; once
// they are through, a press swaps the photo and the game goes back to the zoo a second later.
class Ending_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _endingObj;  // the roll that moves up
    engine::Ref<engine::Image> _syashin;
    std::string _syashin_change;  // the photo shown at the end
    engine::Ref<engine::GameObject> _btnObj;

    // Set by the code.
    float _objMaxY = 5151.0f;
    float _speed_down = 80.0f;
    float _speed_up = 500.0f;
    float _speed = 80.0f;
    bool _endChk = false;

    static void Methods(engine::MethodTable<Ending_Manager>& table);
    void Start() override;
    void Update() override;

    void Btn_Enter();
    void Btn_Exit();
    void screen_change();
};
