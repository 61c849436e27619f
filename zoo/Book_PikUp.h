#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zoo/Book_Zoo.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

// The encyclopedia's detail panel of one thawed animal: picture, species, area, name, level, the
// thaws still missing for the next level and the income per feeding. Opening it clears the
// animal's NEW flag; the open panel keeps showing the mark until it is closed.
class Book_PikUp : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    std::vector<engine::Ref<Book_Zoo>> _book_Zoo;  // cells whose NEW marks are refreshed on close
    engine::Ref<engine::Image> _zoo_image;
    engine::Ref<engine::Text> _text_name;
    engine::Ref<engine::Text> _text_eria;
    engine::Ref<engine::Text> _text_syurui;
    engine::Ref<engine::Text> _text_kaitou;
    engine::Ref<engine::Text> _text_rieki;
    Book_Zoo::Stars _lv_Image;
    Book_Zoo::StarPictures _on_off;
    engine::Ref<engine::GameObject> _newObj;

    static void Methods(engine::MethodTable<Book_PikUp>& table);

    void Syoki_Set(int stg, int nam, int cnt, int basyo);
    void Btn_Exit();
};
