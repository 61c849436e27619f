/*
 * Swaps an animal's sprite between two stored picture names through methods bound by name; without
 * a renderer they do nothing.
 */
#include "scenes/zoo/ZooHungryLook.h"

namespace scenes {

void ZooHungryLook::Methods(engine::MethodTable<ZooHungryLook>& table) {
    table.Bind("Hungry", &ZooHungryLook::Hungry);
    table.Bind("Fed", &ZooHungryLook::Fed);
}

void ZooHungryLook::Hungry() {
    if (_picture) _picture->sprite = _hungry;
}

void ZooHungryLook::Fed() {
    if (_picture) _picture->sprite = _fed;
}

}  // namespace scenes
