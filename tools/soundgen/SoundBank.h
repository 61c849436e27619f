#pragma once

#include <functional>
#include <string>
#include <vector>

namespace soundgen {

// Every clip the game asks for by name, with the recipe that makes it. Folder is "BGM" or "SE".
struct ClipRecipe {
    std::string folder;
    std::string name;
    std::function<std::vector<float>()> make;
};

class SoundBank {
  public:
    static std::vector<ClipRecipe> All();
};

}  // namespace soundgen
