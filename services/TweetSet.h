#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The menu's share button: joins the partner's chat group. Its screenshot-and-share routine stays
// for an edition that shares instead; nothing starts it.
class TweetSet : public engine::Component {
  public:
    static constexpr const char* kScreenShot = "screenShot.png";

    engine::Vector2 _mySize{640.0f, 1136.0f};  // the flash over the reference screen
    engine::Ref<engine::GameObject> _imageObj;
    engine::Ref<engine::Image> _image;
    engine::Color _color{};

    static void Methods(engine::MethodTable<TweetSet>& table);

    void BtnTweet();
    void Share();
    void png_save();
    void save_screen() {}

  private:
    engine::Routine ShareRoutine();
};
