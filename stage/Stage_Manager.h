#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/Tween_Poyon.h"
#include "stage/Stage_Random.h"

class Ad_Manager;
class CameraController;
class Character_Message_Manager;
class Haikei_Sprite_Manager;
class Ice;
class Key_Manager;
class Player_Manager;
class Result_Manager;
class Zoo_Sprite_Manager;

// The exploration run's controller: generates the run's cell stream, keeps the ring of cell
// objects a few rows taller than the screen and refills its top row at the bottom as the camera
// descends, cycles the background strips, and starts the run's endings.
class Stage_Manager : public engine::Component {
  public:
    // Set by the scene (required).
    engine::Ref<engine::GameObject> _iceObj;
    engine::Ref<engine::GameObject> _ice_Sprite;
    engine::Ref<engine::GameObject> _stage_Ice_Gloop;
    engine::Ref<CameraController> _cameraController;
    std::vector<engine::Ref<engine::GameObject>> _haikeiObj;
    std::vector<engine::Ref<engine::SpriteRenderer>> _haikeiSprite;
    engine::Ref<Haikei_Sprite_Manager> _haikei_Sprite_Manager;
    engine::Ref<engine::Text> _text_nawa_cnt;
    engine::Ref<engine::GameObject> _btn_exit;
    engine::Ref<Key_Manager> _key_Manager;
    engine::Ref<Player_Manager> _player_Manager;
    engine::Ref<Result_Manager> _result_Manager;
    engine::Ref<Character_Message_Manager> _character_Message_Manager;
    engine::Ref<Ad_Manager> _ad_Manager;
    engine::Ref<Zoo_Sprite_Manager> _zoo_Sprite_Manager;
    engine::Ref<Tween_Poyon> _nawa_tween_Poyon;
    // Where the run's random draws come from; tests replay a run through their own source.
    Stage_Random* _random = &Stage_Random::Engine();

    // The screen in world units, set by the scene where it differs.
    engine::Vector2 _screenSize_Sprite{6.4f, 11.36f};
    engine::Vector2 _screensize_Sprite_harf{3.2f, 5.68f};

    // The run as it stands, for the cells, the developers' aids and tests.
    int columns() const { return Stage_cnt_x; }
    int cell_total() const { return Stage_total; }
    const std::vector<int>& cell_kinds() const { return Stage_date_nam; }  // by cell index, 0 empty
    const std::vector<engine::Ref<Ice>>& cells() const { return _iceS; }
    int first_cell() const { return _ice_start_nam; }                  // the ring's top row starts here
    const std::vector<int>& stream() const { return _ice_list_date; }  // the kinds still to come
    int ropes() const { return _nawa_cnt; }
    float strip_height() const { return _haikei_h; }
    int top_strip() const { return _haikei_top; }
    const std::vector<int>& dug() const { return _list_mirelund; }
    const std::vector<int>& rescued() const { return _list_kyugo; }

    // Lays a kind into cell `hai` and sets its block up for it.
    void Place_Cell(int hai, int kind);
    // A block that broke or was lifted leaves its cell empty.
    void Cell_Emptied(int hai);
    // Puts kinds at the front of the stream, so that the next refilled rows hold them.
    void Stream_Front(const std::vector<int>& kinds);
    void Set_Nawa_Cnt(int count);

    static void Methods(engine::MethodTable<Stage_Manager>& table);
    void Start() override;

    void stage_start_set();
    void stage_set();
    void stage_obj_set();
    engine::Vector2 Stage_Zahyo(int i) const;
    // The world x of the column centre nearest to `worldX`, the outer columns for points beyond
    // them: the player lives on this grid of columns.
    float Column_X(float worldX) const;
    void Camera_Set(float cameraY);
    void ice_down();
    void haikei_set();
    int haikei_start_nam(int stg, int nam) const;
    int haikei_loop_nam(int stg, int nam) const;
    void haikei_loop_cnt(int stg);
    int big_hai(int hai) const;
    int small_hai(int hai) const;
    void nawa_cnt_set();
    void Ad_Nawa_Get();

    int Break_Capsule(int hai, int syu);
    void Zoo_Ice_Hit(int hai, int syu);
    void nawa_chk();
    void hikiage_start();
    engine::Routine zoo_collider_destroy(std::vector<int> ice_hai_gloop,
                                         engine::Ref<engine::GameObject> zoo_gloop);
    void hikiage_tuduku();
    void Kyugo_List_Set(int nam);

    void Btn_Exit();
    void TansakuEnd_Message(int btn_nam);
    void Exit_visible();
    void Takara_End();
    void Tairyoku_Nashi_End();
    engine::Routine Result_set(float byo, int ani);
    bool ending() const { return _ending; }

  private:
    void haikei_start();
    void open_result();
    // The rope and the lifted animal's pictures, gathered in `group` in the ice group's space.
    void rope_pictures(const std::vector<int>& cells, engine::GameObject* group);

    engine::Vector2 _ice_size;
    int Stage_cnt_x = 0;
    int Stage_cnt_y = 0;
    int Stage_total = 0;
    float _start_x = 0.0f;
    float _start_y = 3.0f;
    std::vector<int> Stage_date_nam;
    std::vector<engine::Ref<engine::GameObject>> _ice_preObj;
    std::vector<engine::Ref<Ice>> _iceS;
    int _ice_start_nam = 0;
    int _ice_end_nam = 0;
    float _ice_small_Y = -8.0f;
    bool _ice_narabikae_chk = false;
    std::vector<int> _ice_list_date;
    int _ice_last_block = 0;
    int _nawa_cnt = 0;
    int _ice_hai = 0;
    int _ice_syu = 0;
    float _haikei_h = 3.0f;
    int _haikei_top = 0;
    std::vector<int> _stage_haikei_loop;
    int _stage_loop_max = 0;
    int _stage_loop_cnt = 0;
    std::vector<int> _list_mirelund;
    std::vector<int> _list_kyugo;

    bool _ending = false;
    bool _hikiage = false;  // a rope is out: from the throw until the lifted block lets go
};
