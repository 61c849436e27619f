#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace engine {

// Remembers on a built object how to build it again: copying an object means running its builder
// anew, so references inside the copy point into the copy and none leak back into the original.
class ResourcesOrigin final : public Component {
  public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    ResourcesOrigin(std::string path, Builder builder, bool inertTemplate = false)
        : path_(std::move(path)), builder_(std::move(builder)), inertTemplate_(inertTemplate) {}

    const std::string& path() const { return path_; }
    const Builder& builder() const { return builder_; }
    // Built only to be copied: it never wakes, and its copies come out active.
    bool inertTemplate() const { return inertTemplate_; }

  private:
    std::string path_;
    Builder builder_;
    bool inertTemplate_ = false;
};

}  // namespace engine
