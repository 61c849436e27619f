#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

class Book_Manager;

// A pen's signboard: it opens the encyclopedia on its pen once one of the pen's animals is in the zoo.
class Btn_Kanban : public engine::Component {
  public:
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    engine::Ref<Book_Manager> _book_manager;
    int _stg = 0;
    int _basyo = 0;
    engine::Ref<engine::Image> _btn_image;
    std::string _kanban_off;  // the sign of a pen without animals
    bool _btn_on = true;

    static void Methods(engine::MethodTable<Btn_Kanban>& table);
    void Start() override;
    void Btn_Set();
};
