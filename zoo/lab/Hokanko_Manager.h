#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class Hokanko_Page_Gloop;

// The ice storage screen: the dug pieces waiting to be thawed as a grid, and a counter of pieces
// against the storage's capacity, red once there are more than it holds.
class Hokanko_Manager : public engine::Component {
  public:
    // Set by the scene.
    engine::Ref<Hokanko_Page_Gloop> _hokanko_Page_Gloop;
    engine::Ref<engine::GameObject> _canvasObj;
    engine::Ref<engine::Text> _text_cnt;

    static void Methods(engine::MethodTable<Hokanko_Manager>& table);
    void Start() override;
    void Syoki_Set();
    void Btn_Exit();
    void Riset_Set();
    // The redraw of the counter and, once set up, the list.
    void gamen_set();

    // "07/10": each number with at least two digits.
    static std::string Cnt_Text(int cnt, int max);
    static int Capacity();
};
