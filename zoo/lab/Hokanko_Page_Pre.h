#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class Capsule_Manager;
class Character_Message_Manager;
class Hokanko_Manager;
class Zoo_Sprite_Manager;

// One cell of the storage grid: the piece of ice at one position of the saved list, with its
// thaw and delete buttons.
class Hokanko_Page_Pre : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<Capsule_Manager> _capsule_Manager;
    engine::Ref<Hokanko_Manager> _hokanko_Manager;
    engine::Ref<Zoo_Sprite_Manager> _zoo_Sprite_Manager;
    engine::Ref<engine::Image> _zoo_image;
    // Set by the code.
    int _hai = 0;
    int _mirelund = 0;
    // Set by the scene.
    engine::Ref<Character_Message_Manager> _character_Message_Manager;

    static void Methods(engine::MethodTable<Hokanko_Page_Pre>& table);
    void Message_Syoki_Set(std::vector<int> send);
    void Btn_Kaitou();
    void Btn_Sakujyo();
    void Message_Sakujyo(int nam);
    void Message_Tojiru(int nam);

  private:
    // The cell's piece is still where the cell was told it is.
    bool Holds() const;
    void Ask(int row, std::vector<std::string> btn_moji, const char* message_funtion);
};
