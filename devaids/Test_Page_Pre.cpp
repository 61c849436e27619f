/*
 * A message supplies the cell's number, which is shown, used as a zero-based index into the price
 * list and kept for the button's log line.
 */
#include "devaids/Test_Page_Pre.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

void Test_Page_Pre::Methods(engine::MethodTable<Test_Page_Pre>& table) {
    table.Bind("Message_Syoki_Set", &Test_Page_Pre::Message_Syoki_Set);
    table.Bind("Btn_Ok", &Test_Page_Pre::Btn_Ok);
    table.Require("_text_No", &Test_Page_Pre::_text_No);
}

void Test_Page_Pre::Message_Syoki_Set(std::vector<int> send) {
    if (send.size() < 2) return;
    _nam = send[1];
    _text_No->text = fmt::format("No.{}", _nam);
    // Price label and list are both optional; without either, only the number is shown.
    if (!_text_Money || !_test_UI_Scroll_Date) return;
    const auto& prices = _test_UI_Scroll_Date->Test_Kakaku;
    if (_nam < 0 || _nam >= static_cast<int>(prices.size())) {
        // The price label keeps its earlier text on this path.
        engine::Log::Warning(fmt::format("テストの価格がない {}", _nam));
        return;
    }
    _text_Money->text = std::to_string(prices[static_cast<std::size_t>(_nam)]);
}

void Test_Page_Pre::Btn_Ok() {
    engine::Log::Info(fmt::format("{}番のボタンが押されました。", _nam));
}
