/*
 * Lowers the camera in tweened steps when the player comes too close to its height, and reports
 * each finished step to the stage. _move admits one step at a time, so Move_End must clear it
 * before another can begin.
 */
#include "stage/CameraController.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "stage/Stage_Manager.h"

void CameraController::Start() {
    _camera_move = true;
}

void CameraController::LateUpdate() {
    if (_move || !_camera_move) return;
    engine::GameObject* player = _player.get();
    engine::GameObject* camera = _camera.get();
    if (!player || !camera) return;
    const float playerY = player->transform().localPosition.y;
    engine::Vector3 to = camera->transform().localPosition;
    if (playerY - to.y >= _kyori_max) return;
    _move = true;
    // With the default 2.0, a player at -5 and a camera at -6 give a target of -7.
    to.y = playerY - _kyori_max;
    engine::Tween::MoveLocal(camera, to, kStepSeconds).OnComplete(this, &CameraController::Move_End);
}

void CameraController::Move_End() {
    _move = false;
    engine::GameObject* camera = _camera.get();
    if (Stage_Manager* stage = _stage_Manager.get(); stage && camera)
        stage->Camera_Set(camera->transform().localPosition.y);
}

void CameraController::Light_Open() {
    engine::GameObject* mask = _maskObj.get();
    if (!mask) return;
    engine::Vector3 to = mask->transform().localPosition;
    to.y = kMaskOpenY;
    engine::Tween::MoveLocal(mask, to, kLightSeconds);
}
