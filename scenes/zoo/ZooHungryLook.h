#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes {

// An animal's picture by its mood: the hungry one while its pen has no feed. The animal's moves
// call Hungry as they slump and Fed as they hop, so the picture follows the pen's feed box.
class ZooHungryLook : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> _picture;
    std::string _fed;
    std::string _hungry;

    static void Methods(engine::MethodTable<ZooHungryLook>& table);
    void Hungry();
    void Fed();
};

}  // namespace scenes
