/*
 * Start pushes the opening values to whichever gauges are set; Update then raises the counter
 * before sending it, so the first Update sends 51.
 */
#include "devaids/Test1_Bar.h"

namespace MyFile {

void Test1_Bar::Methods(engine::MethodTable<Test1_Bar>& table) {
    table.Require("_bar", &Test1_Bar::_bar);
}

void Test1_Bar::Start() {
    if (_bar) {
        _bar->SetBar(100.0f);
        _bar->SetCnt(static_cast<float>(_bar_cnt));
    }
    if (_barMove) {
        _barMove->SetBar(100.0f, 1.0f, 10.0f);
        _barMove->SetCnt(50.0f);
    }
}

void Test1_Bar::Update() {
    ++_bar_cnt;
    _bar->SetCnt(static_cast<float>(_bar_cnt));
}

}  // namespace MyFile
