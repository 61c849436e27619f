#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// A vertical grid list of any length on a fixed pool of cells: the pool covers the view plus a
// spare row, and the row that scrolls out at one end is moved to the other and told its new item
// by "Message_Syoki_Set" with {list id, item index}.
class Page_Gloop : public engine::Component {
  public:
    static constexpr std::string_view kFillMessage = "Message_Syoki_Set";

    // Set by the scene; the references are required.
    std::string _setumei_start = "↓設定箇所はじめ□□□";
    std::string _setumei_end = "↑設定箇所おわり□□□";
    int _page_Height_Yohaku = 5;
    bool _page_Scroll_Active = true;
    engine::Ref<engine::GameObject> _page_Pre;  // made by engine::Resources::Build, so it can be copied
    engine::Ref<engine::GameObject> _page_Put;
    engine::Ref<engine::RectTransform> _page_ScrollContent;
    engine::Ref<engine::RectTransform> _page_ScrollView;
    engine::Ref<engine::ScrollRect> _page_ScrollView_ScrollRect;
    engine::Ref<engine::GameObject> _page_Scrollbar;

    // Set by the code.
    float _page_Width = 0.0f;
    float _page_Height = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> _page;
    int _page_Nam_Small = 0;
    int _page_Hai_Small = 0;
    int _page_Hai_Max = 0;
    int _mae_smallCnt = 0;
    int _page_myList_Max = 0;
    std::vector<int> _page_myList;
    int _width_cnt = 0;
    int _height_cnt = 0;
    float _start_ContentY = 0.0f;
    int _btn_nam = 0;
    engine::Vector2 prevScrollPos;

    static void Methods(engine::MethodTable<Page_Gloop>& table);
    // The subclasses call it when they start, before their first reset_Set.
    void Start_Set();
    void reset_Set(const std::vector<int>& myList, int btn_nam);
    void page_Nakami(int objNam, const std::vector<int>& send);
    void OnScrollPosChanged(engine::Vector2 pos);
    void reuseCells(int scrollDirection);
    // The storage and rescue lists refill themselves here.
    virtual void Btn_Put(int nam);

  private:
    void syoki_Set();
    void syoki_Set_Scroll();
    void ShowScrollbar(bool shown);
    float RowStep() const { return _page_Height + static_cast<float>(_page_Height_Yohaku); }
    float RowY(int row) const;
    int RowsScrolled() const;
    void MoveTopRowToBottom();
    void MoveBottomRowToTop();
    void RefillRow(int poolRow, int firstItem, float y);
};
