#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Zoo_Canvas_Btn;
class Zoo_Ad_Manager;
class Character_Message_Manager;

// The zoo map: a horizontal strip of 640-wide pages (0 the main page, N + 1 for area N) that the
// player swipes or moves through with a row of page buttons; the world camera follows the strip over
// the pens. It also keeps the areas' no-feed marks, which decide whether the keeper is in the zoo.
class Canvas_Scroll : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<engine::RectTransform> _scrollcontent;
    std::vector<engine::Ref<engine::GameObject>> _stg_UI, _stg_CR;
    engine::Ref<engine::GameObject> _cameraTransform;  // the world camera's object
    engine::Ref<engine::GameObject> _canvas_zoo_btn;
    engine::Ref<engine::GameObject> _btn_zoo_Pre;
    engine::Ref<Zoo_Ad_Manager> _zoo_Ad_Manager;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;

    // Fixed.
    float _canvas_width = 640.0f;
    float _camera_width = 6.4f;
    float _speed_UI = 2000.0f;
    float _time_max = 0.5f;
    float _move_x_max = 10.0f;

    // Run-time.
    float _width_harf = 320.0f;
    float _scrollcontent_width = 0.0f;
    int _stg_UI_cnt = 0;
    float _targetX_UI = 0.0f;
    float _speed_UI_gen = 0.0f;
    bool _moveChk = false;
    float _startX_UI = 0.0f;
    float _time_cnt = 0.0f;
    bool _time_chk = false;
    engine::Vector3 _cameraStartTransform{};
    float _camera_width_harf = 3.2f;
    float _camera_waru = 100.0f;
    std::vector<engine::Ref<Zoo_Canvas_Btn>> _zoo_Canvas_Btn;
    int _serect_nam = 0;
    std::vector<engine::Ref<engine::GameObject>> _markObj;

    static void Methods(engine::MethodTable<Canvas_Scroll>& table);
    void Start() override;
    void Update() override;

    void Btn_Scroll(int nam);
    void Chk_Mark(int stg, bool chk);
    void Chk_Esa(int stg);
    void Chk_Mark_Main(bool chk);
    void Message_Esa_Exit();

    // The strip's x at which page n rests.
    float PageX(int nam) const { return -(_canvas_width * static_cast<float>(nam) + _width_harf); }
    // Whether the keeper stands in the zoo, as the marks last decided.
    bool keeperCalled() const { return _keeper; }

  private:
    float StripX() const;
    void SetStripX(float x);
    void CameraFollow();
    void MoveStep();
    void Press();
    void Release();
    void SettleNearest(float x);
    void Serect(int nam);
    void StartMove(int target, float speed);
    void Keeper(bool chk);
    bool AnyAreaMarked() const;

    bool _keeper = false;
    float _lastFrameX_UI = 0.0f;  // the strip's x as the last frame left it
};
