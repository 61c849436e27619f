#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "foundation/SceneSingleton.h"

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine

// The screen fade of every scene change: covers the screen, loads the scene once it is dark and
// uncovers it when the scene is in. It lives on the boot scene's object for the whole process and
// draws on the persistent canvas (tag "Canvas"), whose full-screen image also keeps the pointer
// away from the screens below while it is up.
class FadeInOut : public SceneSingleton<FadeInOut> {
  public:
    enum class enumType { In = 0, Out = 1 };

    // Set by the scene.
    float _fadetime = 1.0f;
    engine::Color _myColor = engine::Color::black();  // its alpha is not used
    std::string _tag_name = "Screen_Message";

    std::string _screen_name;
    engine::Ref<engine::GameObject> _imageObj;
    engine::Ref<engine::Image> _image;
    enumType _type = enumType::In;
    float _time = 0.0f;
    bool _move = false;
    engine::Color _color;
    engine::Vector2 _mySize{640.0f, 1136.0f};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Covers the screen towards `screen_name`. An unknown scene is refused with a log line.
    void FadeIn_Start(const std::string& screen_name);
    // True from a covering request until its scene has loaded.
    bool changing() const { return _waitingForScene; }

    void image_put();
    void move_change();
    void fadeIn_End();
    void fadeOut_Start();
    void fadeOut_End();
    void message_chk();
    void OnSceneLoaded(engine::Scene& scene);

  private:
    void ApplyColor(float alpha);
    void LoadTarget();

    engine::Subscription _loadedListener;
    bool _waitingForScene = false;
};
