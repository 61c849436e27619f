#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/SingletonComponent.h"

namespace engine {
class Texture;
}

namespace com::quenby::loomcraft {

// Shares a title, a text, a link and a picture (a given one or the screen) through the system share
// sheet. The picture goes to "<data folder>/datas/screencapture.jpg" first.
class LoomcraftNativeShare : public SingletonComponent<LoomcraftNativeShare> {
  public:
    static constexpr const char* kFolder = "datas";
    static constexpr const char* kFile = "screencapture.jpg";

    static std::string PicturePath();

    void ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                      std::shared_ptr<const engine::Texture> texture);
    void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
    void Share(const std::string& title, const std::string& desc, const std::string& url,
               const std::string& imagePath);

  private:
    engine::Routine ShareRoutine(std::string title, std::string desc, std::string url,
                                 std::shared_ptr<const engine::Texture> texture);
};

}  // namespace com::quenby::loomcraft
