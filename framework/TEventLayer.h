#pragma once

namespace com::quenby::loomcraft {

// Each layer owns the keys 0 to maxEventCount - 1; the bus files a key under
// layer * maxEventCount + key.
class TEventLayer {
  public:
    static constexpr int maxEventCount = 65536;

    enum class LayerEnum {
        KERNEL_EVT = 0,
        UI_EVT = 1,
        AUDIO_EVT = 2,
        GAMEPLAY_EVT = 3,
        LOOMCRAFT_INTERNAL = 4,
    };
};

}  // namespace com::quenby::loomcraft
