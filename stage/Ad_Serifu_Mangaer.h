#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The short "an ad is playing" notice that a screen shows when it starts an ad. It hides itself
// after a second of game time, whether or not the ad is still running.
class Ad_Serifu_Mangaer : public engine::Component {
  public:
    static constexpr float kShowSeconds = 1.0f;

    engine::Ref<engine::GameObject> _canvas;  // the overlay, set by the scene (required)

    static void Methods(engine::MethodTable<Ad_Serifu_Mangaer>& table);
    void Start() override;

    void Serifu_Set_True();
    void Serifu_Set_False();

  private:
    void Show(bool visible);
};
