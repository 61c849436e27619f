#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The version label of the zoo's menu.
class ver_Mangaer : public engine::Component {
  public:
    engine::Ref<engine::Text> _ver_text;

    static void Methods(engine::MethodTable<ver_Mangaer>& table);

    void Start() override;
};
