/*
 * Shows a long row of pictures with a few buttons by moving the button at one end to the other as
 * the row scrolls. Start builds the pool, then listens to the scroll view; a scroll event goes
 * through OnScrollPosChanged to reuseCells, which steps the pool until its first item matches the
 * content's position. The pool is a ring: _btn_Hai_Small and _btn_Hai_Max are the slots at its
 * left and right ends, and _btn_Nam_Small is the item shown at the left.
 */
#include "foundation/Btn_Gloop.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Scrollbar.h"

void Btn_Gloop::Methods(engine::MethodTable<Btn_Gloop>& table) {
    table.Require("_btn_Pre", &Btn_Gloop::_btn_Pre);
    table.Require("_btn_Put", &Btn_Gloop::_btn_Put);
    table.Require("_btn_ScrollContent", &Btn_Gloop::_btn_ScrollContent);
    table.Require("_btn_ScrollView", &Btn_Gloop::_btn_ScrollView);
    table.Require("_btn_ScrollView_ScrollRect", &Btn_Gloop::_btn_ScrollView_ScrollRect);
    table.Require("_btn_Scrollbar", &Btn_Gloop::_btn_Scrollbar);
    table.Require("_page_Gloop", &Btn_Gloop::_page_Gloop);
}

void Btn_Gloop::Start() {
    syoki_Set_Btn();
    syoki_Set_Scroll();
}

void Btn_Gloop::syoki_Set_Btn() {
    const auto* templateRect = _btn_Pre->GetComponent<engine::RectTransform>();
    if (!templateRect) {
        engine::Log::Error(fmt::format("Btn_Gloop on {}: the button template has no rectangle", name()));
        return;
    }
    const engine::Vector2 size = templateRect->size();
    _btn_Width = size.x;
    _btn_ScrollView_Width = _btn_ScrollView->size().x;
    const int pictures = static_cast<int>(_btn_Sprite.size());
    // With buttons 100 wide, a gap of 4 and a view of 320, 3 fit, so 10 pictures get a pool of 3 +
    // 1 = 4. If all pictures fit, each has its own button and none is moved.
    const int fit = Pitch() > 0.0f ? static_cast<int>(_btn_ScrollView_Width / Pitch()) : pictures;
    _btn_ScrollMove = fit < pictures;
    const int poolSize = _btn_ScrollMove ? fit + 1 : pictures;
    _btn_Nam_Small = 0;
    _btn_Hai_Small = 0;
    _btn_Hai_Max = poolSize - 1;

    const float gap = static_cast<float>(_btn_Yohaku);
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* button = engine::Resources::Instantiate(*_btn_Pre, _btn_Put.get());
        button->transform().localScale = {1.0f, 1.0f, 1.0f};
        button->transform().localPosition = {
            _btn_Width * static_cast<float>(i + 1) + static_cast<float>(i) * gap - _btn_Width / 2.0f,
            -size.y / 2.0f, 0.0f};
        button->SetName(fmt::format("BTN_{}", i));
        // Every list needs its entry before btn_Nakami runs, which checks the slot against the
        // size of _btn and then indexes the others.
        _btn.emplace_back(button);
        _btn_Button.emplace_back(button->GetComponent<engine::Button>());
        _btn_Image.emplace_back(button->GetComponent<engine::Image>());
        engine::GameObject* label = button->FindChild("Text");
        _btn_Obj_Text.emplace_back(label ? label->GetComponent<engine::Text>() : nullptr);
        _btn_ShownItem.push_back(-1);
        ReportShownItem(i);
        btn_Nakami(i, i);
    }

    if (_btn_Scroll_Active && !_btn_ScrollMove) _btn_Scroll_Active = false;
    if (!_btn_Scroll_Active) {
        _btn_ScrollView_ScrollRect->SetHorizontalScrollbar(nullptr);
        _btn_Scrollbar->SetActive(false);
    }
    const float count = static_cast<float>(pictures);
    _btn_ScrollContent->SetSize({_btn_Width * count + gap * count - gap, size.y + gap});
    _btn_Pre->SetActive(false);
}

void Btn_Gloop::syoki_Set_Scroll() {
    _btn_ScrollView_ScrollRect->onValueChanged.AddListener(
        *this, [this](engine::Vector2 pos) { OnScrollPosChanged(pos); });
}

void Btn_Gloop::btn_Nakami(int btn_i, int nam) {
    if (btn_i < 0 || btn_i >= PoolSize()) return;
    if (nam < 0 || nam >= static_cast<int>(_btn_Sprite.size())) return;
    _btn_ShownItem[static_cast<std::size_t>(btn_i)] = nam;
    if (engine::Image* image = _btn_Image[static_cast<std::size_t>(btn_i)].get())
        image->sprite = _btn_Sprite[static_cast<std::size_t>(nam)];
}

void Btn_Gloop::ReportShownItem(int btn_i) {
    engine::Button* button = _btn_Button[static_cast<std::size_t>(btn_i)].get();
    if (!button) return;
    button->AddListener(*this, [this, btn_i] {
        // Looked up at the click, not when the listener is added: in a pool of 4, slot 0 reports
        // item 0 at first and item 4 once it has moved to the right end.
        const int nam = _btn_ShownItem[static_cast<std::size_t>(btn_i)];
        if (nam >= 0) Btn_Put(nam);
    });
}

void Btn_Gloop::AddButtonEvent(engine::Button* button, int num) {
    if (!button) return;
    button->AddListener(*this, [this, num] { Btn_Put(num); });
}

void Btn_Gloop::Btn_Put(int nam) {
    _page_Gloop->Btn_Put(nam);
}

void Btn_Gloop::OnScrollPosChanged(engine::Vector2 pos) {
    // The sign only feeds the debug line in reuseCells, whose moves follow the content's position.
    reuseCells(pos.x < prevScrollPos.x ? 1 : -1);
    prevScrollPos = pos;
}

int Btn_Gloop::WantedFirstItem() const {
    if (!_btn_ScrollContent || Pitch() <= 0.0f) return 0;
    // The content's x falls as the row scrolls: at -250 with a pitch of 104 the cast turns -2.4
    // into -2, giving item 2. With 10 pictures and 4 buttons the clamp below stops at 6.
    const int scrolled = -static_cast<int>(_btn_ScrollContent->transform().localPosition.x / Pitch());
    // An elastic pull past either end shows the end item, never a picture before the first or
    // past the last (those would leave a button showing a stale picture).
    const int last = std::max(0, static_cast<int>(_btn_Sprite.size()) - PoolSize());
    return std::clamp(scrolled, 0, last);
}

void Btn_Gloop::reuseCells(int scrollDirection) {
    // The pool is empty when there are no pictures or the template has no rectangle; the end slots
    // would then index nothing.
    if (_btn.empty()) return;
    const int wanted = WantedFirstItem();
    if (wanted == _btn_Nam_Small) return;
    const int direction = wanted < _btn_Nam_Small ? 1 : -1;
    if (direction != scrollDirection)
        engine::Log::Debug(fmt::format("Btn_Gloop on {}: moved against the reported direction", name()));
    for (int step = std::abs(wanted - _btn_Nam_Small); step > 0; --step) {
        if (direction > 0) {
            MoveRightmostToLeft();
        } else {
            MoveLeftmostToRight();
        }
    }
}

void Btn_Gloop::MoveRightmostToLeft() {
    // Lowered first, because the slot being moved takes the new first item.
    --_btn_Nam_Small;
    engine::GameObject* right = _btn[static_cast<std::size_t>(_btn_Hai_Max)].get();
    const engine::GameObject* left = _btn[static_cast<std::size_t>(_btn_Hai_Small)].get();
    btn_Nakami(_btn_Hai_Max, _btn_Nam_Small);
    if (right && left) {
        const engine::Vector3 at = left->transform().localPosition;
        right->transform().localPosition = {at.x - Pitch(), right->transform().localPosition.y, 0.0f};
    }
    // The old right end becomes the left end and the slot before it the right end, so ends 3 and 2
    // become 2 and 1. Before slot 0 comes the last slot.
    if (_btn_Hai_Max <= 0) {
        _btn_Hai_Small = 0;
        _btn_Hai_Max = PoolSize() - 1;
    } else {
        _btn_Hai_Small = _btn_Hai_Max;
        _btn_Hai_Max -= 1;
    }
}

void Btn_Gloop::MoveLeftmostToRight() {
    engine::GameObject* left = _btn[static_cast<std::size_t>(_btn_Hai_Small)].get();
    const engine::GameObject* right = _btn[static_cast<std::size_t>(_btn_Hai_Max)].get();
    // The item just past the right end, worked out before _btn_Nam_Small goes up: a first item of
    // 0 and a pool of 4 give item 4.
    btn_Nakami(_btn_Hai_Small, _btn_Nam_Small + PoolSize());
    if (right && left) {
        const engine::Vector3 at = right->transform().localPosition;
        left->transform().localPosition = {at.x + Pitch(), left->transform().localPosition.y, 0.0f};
    }
    ++_btn_Nam_Small;
    if (_btn_Hai_Small >= PoolSize() - 1) {
        _btn_Hai_Small = 0;
        _btn_Hai_Max = PoolSize() - 1;
    } else {
        _btn_Hai_Max = _btn_Hai_Small;
        _btn_Hai_Small += 1;
    }
}
