#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The girl in the zoo once she has been rescued: her figure and her button.
class Kanojyo_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::GameObject> _kanojyoObj;
    engine::Ref<engine::GameObject> _btn_kanojyoObj;

    static void Methods(engine::MethodTable<Kanojyo_Manager>& table);

    void Start() override;
};
