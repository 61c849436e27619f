#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "stage/Zoo_Sprite_Manager.h"

class Result_Manager;

// One truck of the result screen: carries the picture of a dug animal block or a rescued person
// across the screen and asks for the next truck on its way.
class Mirelund_Car : public engine::Component {
  public:
    static constexpr int kAnimal = 0;
    static constexpr int kRescued = 1;
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kNextDelay = 2.0f;
    static constexpr float kDriveSeconds = 5.0f;
    static constexpr float kDriveDistance = 600.0f;

    // Set by the template (required).
    engine::Ref<engine::Image> _zoo;
    engine::Ref<Zoo_Sprite_Manager> _zoo_Sprite_Manager;
    // Set by the result screen on each truck it sends.
    engine::Ref<Result_Manager> _result_Manager;

    static void Methods(engine::MethodTable<Mirelund_Car>& table);

    void Syoki_Set(int syu, int nam);
    void car_start();
    void next_car();
};
