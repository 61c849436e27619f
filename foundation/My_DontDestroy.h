#pragma once

#include <string_view>

#include "engine/core/Component.h"

// Keeps its object (tagged "DontDestroy") across scene loads; a copy that a later scene brings
// removes itself, so one stays.
class My_DontDestroy : public engine::Component {
  public:
    static constexpr std::string_view kTag = "DontDestroy";

    void Start() override;
};
