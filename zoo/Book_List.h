#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "zoo/Book_Zoo.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

// The encyclopedia's list of one pen: its species as the title and a cell for each of its five
// animals.
class Book_List : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    std::array<engine::Ref<Book_Zoo>, Zoo_Small_Sprite_Manager::kPerPen> _book_zoo;  // cell i: 5 x pen + i
    engine::Ref<engine::GameObject> _book_pikupObj;
    engine::Ref<engine::Text> _text_name;

    static void Methods(engine::MethodTable<Book_List>& table);
    void Start() override;

    void Syoki_Set(int stg, int basyo);
    // Closes the whole encyclopedia: the list's parent goes.
    void Btn_Exit();
};
