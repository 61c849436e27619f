#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class Capsule_Manager;
class Character_Message_Manager;
class UI_Coin_Manager;

// The laboratory's equipment screen: four upgrades (one more capsule, a stronger drill, a larger
// ice storage, more ropes), each row with its description, the change it makes and its price. It
// also shows one researcher for each capsule bought beyond the first.
class Setubi_Manager : public engine::Component {
  public:
    static constexpr int kRows = 4;
    static constexpr int kCapsuleRow = 0;
    static constexpr int kDoriruRow = 1;
    static constexpr int kHokankoRow = 2;
    static constexpr int kNawaRow = 3;

    // Set by the scene.
    engine::Ref<UI_Coin_Manager> _ui_Coin_Manager;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<Capsule_Manager> _capsule_Manager;
    engine::Ref<engine::GameObject> _canvas;
    std::array<engine::Ref<engine::Text>, kRows> _setumei_text;
    std::array<engine::Ref<engine::Text>, kRows> _nakami_text;
    std::array<engine::Ref<engine::Text>, kRows> _coin_text;
    std::array<engine::Ref<engine::GameObject>, kRows> _btn;
    std::array<engine::Ref<engine::GameObject>, 2> _kenkyuObj;  // for capsule slots 1 and 2
    // Set by the code.
    std::array<int, kRows> _lvcnt{};
    std::array<int, kRows> _kakaku{};  // 0: nothing to buy

    static void Methods(engine::MethodTable<Setubi_Manager>& table);
    void Start() override;
    void Syoki_Set();
    void Btn_Get(int nam);
    void Btn_Exit();
    void Message_End(int nam);

  private:
    void setubi_Set();
    void kenkyu_Set();
    // The buy buttons whose price the saved coins do not reach look unavailable.
    void ShowAffordable();
    void Row_Max(int row);
    void Row_Offer(int row, int lvcnt, int price, int setumei, std::string nakami);
};
