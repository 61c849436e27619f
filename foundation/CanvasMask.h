#pragma once

#include <string_view>

#include "engine/core/Component.h"

// The persistent canvas (tag "Canvas") that carries the screen fade. The first one stays for the
// whole process; a copy in a later scene removes itself.
class CanvasMask : public engine::Component {
  public:
    static constexpr std::string_view kTag = "Canvas";

    void Start() override;
};
