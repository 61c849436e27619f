#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the objects made while it was built or active.
class Scene {
  public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    std::string name_;
    int handle_;
};

}  // namespace engine
