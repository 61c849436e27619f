/*
 * Fills a label's text from a grid cell: the row comes from the object's name, the column from the
 * saved language. My_Language must therefore be set before Syoki_Set runs, as a later change does
 * not reach the label by itself.
 */
#include "texts/Word_Label.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/SaveData.h"

#include <fmt/format.h>

#include <charconv>

std::optional<int> Word_Label::RowFromName(std::string_view name) {
    const std::size_t first = name.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(first + 1);
    // Without a second underscore, find gives npos and substr keeps everything: "Btn_3" and
    // "Btn_3_b" both yield 3.
    const std::string_view part = rest.substr(0, rest.find('_'));
    int row = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), row);
    // Requiring the whole part to be consumed rejects "3a". A minus sign does parse, so Syoki_Set
    // still tests for negative rows.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return row;
}

void Word_Label::Syoki_Set() {
    const Language_Grid& grid = Grid();
    const std::optional<int> row = RowFromName(name());
    if (!row) {
        engine::Log::Error(
            fmt::format("{} label \"{}\": the name carries no row number", grid.Name(), name()));
        return;
    }
    if (*row < 0 || *row >= grid.Rows()) {
        engine::Log::Error(fmt::format("{} label \"{}\": row {} is outside the grid ({} rows)", grid.Name(),
                                       name(), *row, grid.Rows()));
        return;
    }
    auto* text = GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Log::Error(fmt::format("{} label \"{}\": the object has no text", grid.Name(), name()));
        return;
    }
    text->text = grid(*row, SaveData::Instance().My_Language);
}
