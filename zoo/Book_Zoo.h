#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "zoo/Zoo_Small_Sprite_Manager.h"

class Book_PikUp;

// One cell of the encyclopedia's pen list: the animal's picture, name, level stars and NEW mark, or
// a lock while it was never thawed. A tap on a thawed animal opens the detail panel.
class Book_Zoo : public engine::Component {
  public:
    using Stars = std::vector<engine::Ref<engine::Image>>;
    using StarPictures = std::array<std::string, 2>;  // 0 off, 1 on

    // Set by the scene.
    engine::Ref<Zoo_Small_Sprite_Manager> _zoo_Small_Sprite_Manager;
    engine::Ref<engine::GameObject> _pikUpObj;
    engine::Ref<Book_PikUp> _book_pikup;
    engine::Ref<engine::Image> _zoo_image;
    engine::Ref<engine::Text> _text_syu;
    engine::Ref<engine::GameObject> _lv_gloop;
    Stars _lv_Image;
    StarPictures _on_off;
    engine::Ref<engine::GameObject> _newObj;

    // Set by the code.
    int _stg = 0;
    int _nam = 0;
    int _basyo = 0;
    int _zoo_cnt = 0;

    static void Methods(engine::MethodTable<Book_Zoo>& table);

    void Syoki_Set(int stg, int nam, int basyo);
    void Btn_ZooUp();
    // The NEW mark again from the save record.
    void New_Riset();

    // Star i lit while i is below the level.
    static void Star_Set(const Stars& stars, const StarPictures& on_off, int lv);
    // "【name】", as cells and the detail panel write an animal's name.
    static std::string Kakko(const std::string& name);
};
