/*
 * Shows a long list through a ring of cell rows. Start_Set copies the template into a grid once
 * and hooks the scroll view; reset_Set then assigns a list, rewinds the ring and fills the cells.
 * From there scroll events reach reuseCells, which compares the whole rows scrolled with the last
 * count and turns the ring one row at a time. _page_Hai_Small and _page_Hai_Max name the pool rows
 * now at the top and bottom, _page_Nam_Small the first item of the top row; the three change
 * together.
 */
#include "foundation/Page_Gloop.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Scrollbar.h"

void Page_Gloop::Methods(engine::MethodTable<Page_Gloop>& table) {
    table.Require("_page_Pre", &Page_Gloop::_page_Pre);
    table.Require("_page_Put", &Page_Gloop::_page_Put);
    table.Require("_page_ScrollContent", &Page_Gloop::_page_ScrollContent);
    table.Require("_page_ScrollView", &Page_Gloop::_page_ScrollView);
    table.Require("_page_ScrollView_ScrollRect", &Page_Gloop::_page_ScrollView_ScrollRect);
    table.Require("_page_Scrollbar", &Page_Gloop::_page_Scrollbar);
}

void Page_Gloop::Start_Set() {
    syoki_Set();
    syoki_Set_Scroll();
}

// Either early return leaves _page empty; reset_Set and reuseCells test for that before they index
// the pool.
void Page_Gloop::syoki_Set() {
    const engine::RectTransform* cell = _page_Pre->GetComponent<engine::RectTransform>();
    if (!cell) {
        engine::Log::Error(fmt::format("Page_Gloop on {}: the cell template has no rectangle", name()));
        return;
    }
    const engine::Vector2 cellSize = cell->size();
    const engine::Vector2 viewSize = _page_ScrollView->size();
    _page_Width = cellSize.x;
    _page_Height = cellSize.y;
    if (_page_Width <= 0.0f || _page_Height <= 0.0f) {
        engine::Log::Error(fmt::format("Page_Gloop on {}: the cell template has no size", name()));
        return;
    }
    _width_cnt = static_cast<int>(viewSize.x / _page_Width);
    if (_width_cnt < 1) {
        engine::Log::Warning(
            fmt::format("Page_Gloop on {}: cells are wider than the view; one column", name()));
        _width_cnt = 1;
    }
    const int fullRows = static_cast<int>(viewSize.y / _page_Height);
    const bool partRow = std::fmod(viewSize.y, _page_Height) != 0.0f;
    // The extra row is the one free to move while the others cover the view. A view 450 high with
    // cells of 100 gives 4 full rows, 1 part row and 1 spare, so 6.
    _height_cnt = fullRows + (partRow ? 1 : 0) + 1;
    _start_ContentY = _page_ScrollContent->transform().localPosition.y;

    // One column has no gap to share out; it starts at the view's left edge like the first of many.
    const int gap = _width_cnt > 1
                        ? static_cast<int>((viewSize.x - _page_Width * static_cast<float>(_width_cnt)) /
                                           static_cast<float>(_width_cnt - 1))
                        : 0;
    // Cells are stored row by row, so cell k sits in pool row k / _width_cnt. With a view 320 wide
    // and cells of 100 there are 3 columns and a gap of 10, at x = -160, -50 and 60.
    for (int i = 0; i < _width_cnt * _height_cnt; ++i) {
        const int column = i % _width_cnt;
        const int row = i / _width_cnt;
        engine::GameObject* page = engine::Resources::Instantiate(*_page_Pre, _page_Put.get());
        page->transform().localScale = {1.0f, 1.0f, 1.0f};
        page->transform().localPosition = {
            _page_Width * static_cast<float>(column) + static_cast<float>(column * gap) - viewSize.x / 2.0f,
            RowY(row), 0.0f};
        page->SetName(fmt::format("Page_{}", i));
        _page.emplace_back(page);
    }
    _page_Pre->SetActive(false);
}

void Page_Gloop::syoki_Set_Scroll() {
    _page_ScrollView_ScrollRect->onValueChanged.AddListener(
        *this, [this](engine::Vector2 pos) { OnScrollPosChanged(pos); });
}

// Rows run downwards, so y falls: height 100 and spacing 5 put row 2 at -210.
float Page_Gloop::RowY(int row) const {
    return -(_page_Height * static_cast<float>(row)) - static_cast<float>(row * _page_Height_Yohaku);
}

void Page_Gloop::reset_Set(const std::vector<int>& myList, int btn_nam) {
    if (_page.empty()) {
        engine::Log::Error(
            fmt::format("Page_Gloop on {}: a list was shown before its cells were made", name()));
        return;
    }
    _btn_nam = btn_nam;
    _mae_smallCnt = 0;
    _page_myList = myList;
    _page_myList_Max = static_cast<int>(myList.size());
    // Rounds up so that a last, partly filled row counts: 10 items in 3 columns need 4 rows.
    const int rows = (_page_myList_Max + _width_cnt - 1) / _width_cnt;
    _page_ScrollContent->SetSize({_page_ScrollContent->size().x, RowStep() * static_cast<float>(rows)});
    _page_Nam_Small = 0;
    _page_Hai_Small = 0;
    _page_Hai_Max = _height_cnt - 1;
    for (int k = 0; k < static_cast<int>(_page.size()); ++k)
        page_Nakami(k, {btn_nam, k});

    _page_ScrollView_ScrollRect->StopMovement();
    _page_ScrollContent->transform().localPosition.y = _start_ContentY;
    // Earlier scrolling may have left the pool rows in turned order; they go back to match the
    // ring indices reset above.
    for (int k = 0; k < static_cast<int>(_page.size()); ++k) {
        if (_page[static_cast<std::size_t>(k)])
            _page[static_cast<std::size_t>(k)]->transform().localPosition.y = RowY(k / _width_cnt);
    }
    ShowScrollbar(_page_Scroll_Active && _page_myList_Max > _width_cnt * (_height_cnt - 2));
}

void Page_Gloop::ShowScrollbar(bool shown) {
    _page_ScrollView_ScrollRect->SetVerticalScrollbar(
        shown ? _page_Scrollbar->GetComponent<engine::Scrollbar>() : nullptr);
    _page_Scrollbar->SetActive(shown);
}

// Fills one cell, or hides it when the item index lies outside the list, as happens behind the
// last item. A hidden cell stays in the ring and is shown again by its next valid item.
void Page_Gloop::page_Nakami(int objNam, const std::vector<int>& send) {
    if (objNam < 0 || objNam >= static_cast<int>(_page.size()) || send.size() < 2) {
        engine::Log::Warning(fmt::format("Page_Gloop on {}: no cell {} to fill", name(), objNam));
        return;
    }
    engine::GameObject* page = _page[static_cast<std::size_t>(objNam)].get();
    if (!page) return;
    if (send[1] < 0 || send[1] >= _page_myList_Max) {
        page->SetActive(false);
        return;
    }
    page->SetActive(true);
    page->SendMessage(kFillMessage, send, engine::SendMessageOptions::DontRequireReceiver);
}

void Page_Gloop::OnScrollPosChanged(engine::Vector2 pos) {
    // A falling pos.y is reported as 1. The sign only decides whether reuseCells logs a mismatch,
    // not which way the ring turns.
    reuseCells(pos.y < prevScrollPos.y ? 1 : -1);
    prevScrollPos = pos;
}

int Page_Gloop::RowsScrolled() const {
    const float offset = _page_ScrollContent->transform().localPosition.y - _start_ContentY;
    // Pulled past the top (an elastic view gives way there) is still the first row: counting that
    // pull as rows scrolled would hand out items before the first one.
    if (offset <= 0.0f) return 0;
    return static_cast<int>(offset / RowStep());
}

void Page_Gloop::reuseCells(int scrollDirection) {
    if (_page.empty()) return;
    const int rows = RowsScrolled();
    if (rows == _mae_smallCnt) return;
    // The rows scrolled decide which way the pool turns; the direction the view reported may
    // disagree while an elastic edge springs back.
    const int direction = rows > _mae_smallCnt ? 1 : -1;
    if (direction != scrollDirection)
        engine::Log::Debug(fmt::format("Page_Gloop on {}: scrolled {} rows against the reported direction",
                                       name(), std::abs(rows - _mae_smallCnt)));
    // A fast scroll can pass several rows in one event; each step moves one row, so the ring
    // indices stay in step with the items.
    for (int step = std::abs(_mae_smallCnt - rows); step > 0; --step) {
        if (direction > 0) {
            MoveTopRowToBottom();
        } else {
            MoveBottomRowToTop();
        }
    }
    _mae_smallCnt = rows;
}

// The position is set even for cells that page_Nakami has just hidden, because the next move reads
// y from the first cell of a row.
void Page_Gloop::RefillRow(int poolRow, int firstItem, float y) {
    for (int j = 0; j < _width_cnt; ++j) {
        const int k = poolRow * _width_cnt + j;
        page_Nakami(k, {_btn_nam, firstItem + j});
        if (engine::GameObject* page = _page[static_cast<std::size_t>(k)].get())
            page->transform().localPosition.y = y;
    }
}

// With 3 columns and 4 pool rows, the first move gives pool row 0 the items 12 to 14 and puts it
// below row 3. The top is then row 1, the bottom row 0 and the first item 3.
void Page_Gloop::MoveTopRowToBottom() {
    const engine::GameObject* bottom = _page[static_cast<std::size_t>(_page_Hai_Max * _width_cnt)].get();
    const float y = bottom ? bottom->transform().localPosition.y : RowY(_height_cnt - 1);
    RefillRow(_page_Hai_Small, _page_Nam_Small + _height_cnt * _width_cnt, y - RowStep());
    _page_Hai_Max = _page_Hai_Small;
    _page_Hai_Small = (_page_Hai_Small + 1) % _height_cnt;
    _page_Nam_Small += _width_cnt;
}

// The exact reverse: from that state pool row 0 takes items 0 to 2 again, the top is row 0 and the
// bottom (0 + 3) % 4 = 3.
void Page_Gloop::MoveBottomRowToTop() {
    const engine::GameObject* top = _page[static_cast<std::size_t>(_page_Hai_Small * _width_cnt)].get();
    const float y = top ? top->transform().localPosition.y : 0.0f;
    RefillRow(_page_Hai_Max, _page_Nam_Small - _width_cnt, y + RowStep());
    _page_Hai_Small = _page_Hai_Max;
    _page_Hai_Max = (_page_Hai_Max + _height_cnt - 1) % _height_cnt;
    _page_Nam_Small -= _width_cnt;
}

void Page_Gloop::Btn_Put(int /*nam*/) {}
