#pragma once

namespace engine {

// While one lives, new components wait with Awake and OnEnable; when the outermost one ends they
// run for all of them in creation order. Scene loads use it, and so can code that builds an object
// template and sets its fields before it wakes up.
class BuildScope {
  public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
