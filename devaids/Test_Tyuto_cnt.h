#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Shows the scene's name and the tutorial counter as it moves.
class Test_Tyuto_cnt : public engine::Component {
  public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Text> _stg_text;

    static void Methods(engine::MethodTable<Test_Tyuto_cnt>& table);

    void Start() override;
    void Update() override;
};
