#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Page_Gloop.h"

// A horizontal bar of picture buttons on a fixed pool; a click makes its list show another list.
class Btn_Gloop : public engine::Component {
  public:
    // Set by the scene; the references are required.
    std::string _setumei_start = "↓設定箇所はじめ□□□";
    std::string _setumei_end = "↑設定箇所おわり□□□";
    std::vector<std::string> _btn_Sprite;  // one picture a button item
    int _btn_WordNam = 0;
    int _btn_Yohaku = 4;
    bool _btn_Scroll_Active = true;
    engine::Ref<engine::GameObject> _btn_Pre;  // made by engine::Resources::Build, so it can be copied
    engine::Ref<engine::GameObject> _btn_Put;
    engine::Ref<engine::RectTransform> _btn_ScrollContent;
    engine::Ref<engine::RectTransform> _btn_ScrollView;
    engine::Ref<engine::ScrollRect> _btn_ScrollView_ScrollRect;
    engine::Ref<engine::GameObject> _btn_Scrollbar;
    engine::Ref<Page_Gloop> _page_Gloop;

    // Set by the code.
    float _btn_Width = 0.0f;
    float _btn_ScrollView_Width = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> _btn;
    std::vector<engine::Ref<engine::Image>> _btn_Image;
    std::vector<engine::Ref<engine::Text>> _btn_Obj_Text;
    std::vector<engine::Ref<engine::Button>> _btn_Button;
    int _btn_Nam_Small = 0;
    int _btn_Hai_Small = 0;
    int _btn_Hai_Max = 0;
    bool _btn_ScrollMove = false;
    engine::Vector2 prevScrollPos;

    static void Methods(engine::MethodTable<Btn_Gloop>& table);
    void Start() override;
    void btn_Nakami(int btn_i, int nam);
    void AddButtonEvent(engine::Button* button, int num);
    void Btn_Put(int nam);
    void OnScrollPosChanged(engine::Vector2 pos);
    void reuseCells(int scrollDirection);

  private:
    void syoki_Set_Btn();
    void syoki_Set_Scroll();
    float Pitch() const { return _btn_Width + static_cast<float>(_btn_Yohaku); }
    int PoolSize() const { return static_cast<int>(_btn.size()); }
    int WantedFirstItem() const;
    void MoveRightmostToLeft();
    void MoveLeftmostToRight();
    void ReportShownItem(int btn_i);

    // The item each pool button reports when clicked; the button's click handlers that came with the
    // template stay as the scene bound them.
    std::vector<int> _btn_ShownItem;
};
