#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "zoo/Book_List.h"
#include "zoo/Book_PikUp.h"

// The encyclopedia canvas, opened on one pen by the pen's signboard.
class Book_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<Book_List> _book_list;
    engine::Ref<Book_PikUp> _book_pikup;

    static void Methods(engine::MethodTable<Book_Manager>& table);

    void Start() override;

    void Zoo_Set(int stg, int basyo);
};
