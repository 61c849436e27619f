#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/Character_Message_Manager.h"
#include "stage/UI_Coin_Manager.h"

// The area chooser before each exploration: the open areas with their trip fees and the next area
// still to be found. Picking an area pays its fee (the tutorial's trips are free) and starts the
// exploration there. A player who cannot pay and has no animal of the first area yet gets a gift.
class TansakuEria_Manager : public engine::Component {
  public:
    static constexpr int kAreas = 4;

    // Set by the scene.
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<UI_Coin_Manager> _ui_Coin_Manager;
    engine::Ref<engine::GameObject> _canvas;
    std::array<engine::Ref<engine::GameObject>, kAreas> _haikeiObj;  // area buttons
    std::array<engine::Ref<engine::Text>, kAreas> _coin_text;
    engine::Ref<engine::GameObject> _nextStg;
    std::array<engine::Ref<engine::Text>, kAreas> _eriat_text;

    static void Methods(engine::MethodTable<TansakuEria_Manager>& table);
    void Start() override;

    void Syoki_Set();
    void Btn_Haikei(int nam);
    void Btn_Exit();
    void Message_MoneyGet();
    void Message_Close();

  private:
    bool Area_Open(int nam) const;
    static bool Zoo_Area0_Empty();
    void Message_Show(int row, int portrait, const char* answer);

    // The scene change is under way: a second tap during the fade must not pay again.
    bool _departing = false;
};
