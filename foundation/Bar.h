#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A gauge: the bar object's x scale shows a value from 0 to a maximum, the full gauge being the
// bar's scale in the scene.
class Bar : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _objBar;  // set by the scene
    float _memori_up = 0.0f;
    float _memori_width = 0.0f;
    float _jikan_max = 0.0f;
    float _jikan_cnt = 0.0f;

    void Awake() override;
    void SetBar(float v);
    void SetCnt(float v);

  protected:
    // A maximum of 0 or below draws an empty gauge instead of dividing by it.
    void SetMaximum(float v);
    void DrawValue(float value);

  private:
    void cntBar() { DrawValue(_jikan_cnt); }
};
