#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/Tween_Poyon.h"

// The coin counter every coin screen holds. All money of the game changes here: the saved total
// (SaveData::My_Coin) moves at once, the displayed total follows when the screen's own animation
// is done, or when a flying coin reaches the counter.
class UI_Coin_Manager : public engine::Component {
  public:
    static constexpr std::string_view kTag = "UI_Coin_Manager";

    // Set by the scene (required).
    engine::Ref<Tween_Poyon> _poyon;
    engine::Ref<engine::GameObject> _target_coin;  // the counter's icon, where flying coins land
    engine::Ref<engine::GameObject> _coinPre;      // flying coin, built with Resources::Build
    engine::Ref<engine::Text> _text_coin;

    int _local_coin = 0;    // the displayed total
    float _speed = 0.002f;  // seconds of flight per reference unit

    static void Methods(engine::MethodTable<UI_Coin_Manager>& table);
    void Start() override;

    void Coin_Set_Save(int coin_nam) { coin_set(coin_nam); }
    void Coin_Set_Local(int coin_nam) { local_coin_set(coin_nam); }
    // Credits the saved total now and the display when a coin flown from that world point lands.
    void Coin_Set_Put(int coin_nam, engine::Vector2 my_vector);

    void coin_set(int coin);
    void local_coin_set(int nam);

    // Adds and keeps the result within 0..Coin_Max, also for amounts that would overflow an int.
    static int Clamped(int total, int add);

  private:
    void ShowLocal();
    void Bounce();
};
