/*
 * Carries a scene change through two fades. FadeIn_Start puts up a transparent image, Update
 * darkens it through move_change, and once it is past full cover the scene is loaded. The load
 * listener then swaps in an opaque image, which Update clears again before it is removed. _type
 * gives the direction, _move switches the per-frame step on, and _screen_name links the halves,
 * since only a load of that scene starts the uncovering.
 */
#include "foundation/FadeInOut.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr std::string_view kCanvasTag = "Canvas";

}  // namespace

void FadeInOut::Awake() {
    // Listening from the scene's build on: a change asked for before this fade's Start must still
    // be uncovered, or every later change would wait for it.
    _loadedListener =
        engine::SceneManager::AddSceneLoadedListener([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void FadeInOut::Start() {
    // The fade must outlive the load it asks for, or nothing would be left to uncover the new
    // scene.
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void FadeInOut::OnDestroy() {
    // The listener holds this component; a destroyed fade must not hear later loads.
    _loadedListener.Cancel();
}

void FadeInOut::Update() {
    if (_move) move_change();
}

void FadeInOut::FadeIn_Start(const std::string& screen_name) {
    // Tested before any state changes: no load would ever arrive for an unknown name, and
    // changing() would stay true for good.
    if (!engine::SceneManager::HasScene(screen_name)) {
        engine::Log::Error(fmt::format("FadeInOut: no scene \"{}\"; the screen stays as it is", screen_name));
        return;
    }
    // Set before image_put, which reads it to choose the starting time and alpha.
    _type = enumType::In;
    image_put();
    _screen_name = screen_name;
    _move = true;
    _waitingForScene = true;
}

void FadeInOut::image_put() {
    engine::GameObject* previous = _imageObj.get();
    engine::Log::Info(fmt::format("①暗転オブジェクトの出力{}", previous ? previous->name() : "null"));
    // A fade that starts over an unfinished one takes its place; the old image would stay on the
    // canvas for good.
    if (previous) engine::GameObject::Destroy(previous);

    engine::GameObject* canvas = engine::GameObject::FindWithTag(kCanvasTag);
    if (!canvas) engine::Log::Error("FadeInOut: no object tagged \"Canvas\"; the fade is not drawn");
    engine::GameObject* object = engine::GameObject::Create("Image", canvas);
    auto* rect = object->AddComponent<engine::RectTransform>(_mySize);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    object->transform().localPosition = {0.0f, 0.0f, 0.0f};
    object->transform().localScale = engine::Vector3::one();
    auto* image = object->AddComponent<engine::Image>();

    engine::Log::Info("②暗転オブジェクトの代入");
    _imageObj = object;
    _image = image;
    // Covering counts up from 0 and uncovering counts down from _fadetime, so _time / _fadetime is
    // the alpha both ways. With a fade time of 1.0, a quarter second into the uncovering _time is
    // 0.75 and so is the alpha.
    _time = _type == enumType::In ? 0.0f : _fadetime;
    ApplyColor(_type == enumType::In ? 0.0f : 1.0f);
}

void FadeInOut::move_change() {
    const float d = engine::Time::deltaTime();
    float alpha = 0.0f;
    if (_type == enumType::In) {
        _time += d;
        // A fade time of zero or less is not divided by; 2.0 here and -1.0 below lie past the end
        // marks, so such a fade ends in its first step.
        alpha = _fadetime > 0.0f ? _time / _fadetime : 2.0f;
        // Exactly 1.0 does not end the fade yet. With steps of 0.5 and a fade time of 1.0 the
        // alphas are 0.5 and 1.0, and the third step loads the scene.
        if (alpha > 1.0f) {
            LoadTarget();
            alpha = 1.0f;
        }
    } else {
        _time -= d;
        alpha = _fadetime > 0.0f ? _time / _fadetime : -1.0f;
        if (alpha < 0.0f) {
            fadeOut_End();
            alpha = 0.0f;
        }
    }
    ApplyColor(alpha);
}

void FadeInOut::fadeIn_End() {
    LoadTarget();
}

void FadeInOut::LoadTarget() {
    engine::SceneManager::LoadScene(_screen_name);
    // Stops the steps so that the load is not asked for again each frame; the dark image stays up
    // meanwhile.
    _move = false;
}

void FadeInOut::OnSceneLoaded(engine::Scene& scene) {
    // Loads of other scenes pass by without ending the wait.
    if (scene.name() != _screen_name) return;
    _waitingForScene = false;
    fadeOut_Start();
}

void FadeInOut::fadeOut_Start() {
    // image_put removes the covering image before it puts up the uncovering one.
    _type = enumType::Out;
    image_put();
    _move = true;
}

void FadeInOut::fadeOut_End() {
    _move = false;
    engine::GameObject* object = _imageObj.get();
    // Hidden before the messages go out, so the receivers of Screen_End already find the screen
    // uncovered.
    if (object) object->SetActive(false);
    message_chk();
    if (object) engine::GameObject::Destroy(object);
    _imageObj.reset();
    _image.reset();
}

void FadeInOut::message_chk() {
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(_tag_name)) {
        object->SendMessage("Screen_End", engine::SendMessageOptions::DontRequireReceiver);
        engine::Log::Info("☆バグ：ここ黒いののこったままだからテスト↓");
    }
}

void FadeInOut::ApplyColor(float alpha) {
    _color = engine::Color(_myColor.r, _myColor.g, _myColor.b, alpha);
    if (engine::Image* image = _image.get()) image->color = _color;
}
