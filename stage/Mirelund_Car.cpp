/*
 * Shows one found animal or rescued person, drives left across the screen and destroys its own
 * object at the end. Syoki_Set starts both timers, so it is called once per truck.
 */
#include "stage/Mirelund_Car.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "stage/Result_Manager.h"

void Mirelund_Car::Methods(engine::MethodTable<Mirelund_Car>& table) {
    table.Bind("car_start", &Mirelund_Car::car_start);
    table.Bind("next_car", &Mirelund_Car::next_car);
    table.Require("_zoo", &Mirelund_Car::_zoo);
    table.Require("_zoo_Sprite_Manager", &Mirelund_Car::_zoo_Sprite_Manager);
}

void Mirelund_Car::Syoki_Set(int syu, int nam) {
    _zoo->sprite =
        syu == kAnimal ? _zoo_Sprite_Manager->ZooSpriteP(nam) : _zoo_Sprite_Manager->KyugoSprite(nam);
    _zoo->SetNativeSize();
    // Both delays count from here: the truck drives from second 1 to second 6 at 120 units per
    // second, and next_car runs at second 2, so trucks overlap.
    Invoke("car_start", kStartDelay);
    Invoke("next_car", kNextDelay);
}

void Mirelund_Car::car_start() {
    engine::Vector3 to = transform().localPosition;
    to.x -= kDriveDistance;
    engine::Ref<engine::GameObject> truck(gameObject());
    engine::Tween::MoveLocal(gameObject(), to, kDriveSeconds, engine::Ease::Linear).OnComplete([truck] {
        if (truck) engine::GameObject::Destroy(truck.get());
    });
}

void Mirelund_Car::next_car() {
    // The result screen sets itself on each truck it sends; a truck without one asks for none.
    if (_result_Manager) _result_Manager->Next_Car();
}
