#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Game_Date.h"
#include "foundation/SaveData.h"

namespace engine {
class ParticleSystem;
class Image;
class Text;
}  // namespace engine
class AdMobManager;
class Ad_Serifu_Mangaer;
class Character_Message_Manager;
class Ice_Open_Manager;
class Mirelund_Move;
class Zoo_Small_Sprite_Manager;
class Zoo_Sprite_Manager;

// The laboratory's row of thawing capsules. A stored piece of ice thaws in a capsule for its kind's
// number of seconds on the local clock, so it keeps thawing while the game is closed; a tap on a
// finished capsule draws the animal, counts the thaw and hands it to the opening screen. A video
// finishes a thawing capsule at once. Slots not bought yet show their extension placeholder.
class Capsule_Manager : public engine::Component {
  public:
    static constexpr int kSlots = My_Date_Constants::Game_Date::Capsule_Max;
    static constexpr int kEmpty = SaveData::kCapsuleEmpty;
    static constexpr int kLocked = SaveData::kCapsuleLocked;
    static constexpr float kOpenSeconds = 2.0f;

    // Set by the scene.
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<Ice_Open_Manager> _ice_Open_Manager;
    std::vector<engine::Ref<engine::Text>> _text_time;
    std::vector<engine::Ref<engine::GameObject>> _btn_capsule_Obj;  // its length: the slots drawn
    engine::Ref<Zoo_Sprite_Manager> _zoo_Sprite_Manager;
    std::vector<engine::Ref<engine::Image>> _zoo_sprite;
    std::vector<engine::Ref<engine::GameObject>> _capsule_Obj;
    std::vector<engine::Ref<engine::GameObject>> _zousetu_Obj;
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    // Set by the code.
    std::array<int, kSlots> _kaitou_time_max{};
    std::string _time_zero = "00:00:00";
    // Set by the scene.
    std::vector<engine::Ref<engine::ParticleSystem>> _particle;
    std::vector<engine::Ref<Mirelund_Move>> _mirelund_Move;
    engine::Ref<engine::GameObject> _particleOpenObj;
    // Set by the code.
    std::array<engine::Vector2, kSlots> _particleXY{{{0.0f, 0.0f}, {-1.81f, 1.81f}, {1.81f, 1.81f}}};
    int _ad_capsule = -1;
    // Set by the scene.
    engine::Ref<Ad_Serifu_Mangaer> _ad_Serifu_Mangaer;
    // Found by its tag when the component starts.
    engine::Ref<AdMobManager> _adMobManager;

    static void Methods(engine::MethodTable<Capsule_Manager>& table);
    void Start() override;
    void Update() override;

    // Puts the ice into the first empty slot and starts its thaw; false when no slot is empty.
    bool Capsule_Set(int zoo_nam);
    // Redraws one slot (the equipment screen has just bought it).
    void Capsule_Put(int nam);
    // The tutorial opens slot 0 at once, whatever its time.
    void Tyuto_Set();
    void Btn_Capsule(int nam);
    void Message_Close(int nam);
    void Message_Kaitou(int nam);
    void Message_Exit(int nam);
    void Ad_Move_End();

    struct Zoo_Pick {
        int stg = 0;
        int nam = 0;
        bool operator==(const Zoo_Pick&) const = default;
    };
    // The animal a stored ice number thaws into, drawn by its kind's weights with the engine's
    // random source; none (logged) when the kind has no animals.
    static std::optional<Zoo_Pick> Zoo_Chusen(int zoo_nam);
    // The area and first animal of a stored ice number's kind, without a draw; none for a number
    // that is no animal's.
    static std::optional<Zoo_Pick> Zoo_First(int zoo_nam);
    // The thaw seconds of a stored ice number; 0 (logged) for a number that is no animal's.
    static int Kaitou_Time_Of(int zoo_nam);
    // The countdown text of whole seconds left: hours, minutes and seconds, two digits each.
    static std::string Time_Text(std::int64_t remaining);

  private:
    bool IsSlot(int hai) const;
    void capsule_Syoki(int hai);
    void capsule_Complete(int hai);
    void capsule_Open(int hai);
    engine::Routine capsule_Close(int hai);
    void Show_Message(std::string moji, int char_nam, std::vector<std::string> btn_moji,
                      std::string message_funtion, std::vector<int> btn_cr);
    void SetSlotLabel(int hai, const std::string& moji);

    std::array<bool, kSlots> _opening{};  // the slot's opening has begun and not yet emptied it
};
