/*
 * Turns the JSON text asset into a Language_Table and looks up single cells in it. Parse walks the
 * grids in the order of kLanguageGridShapes and hands each one to ReadGrid, which hands each row
 * to ReadRow. The first problem found travels back up as a string, gaining the grid and row on its
 * way, and the half-filled table is dropped, so a caller gets a complete table or an error.
 */
#include "texts/Language_Table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Reads one row; returns the problem, or "" when the row is sound.
std::string ReadRow(const Json& line, int expectedRow, Language_Table::Row& row) {
    if (!line.is_object()) return "is not an object";
    const auto number = line.find("row");
    if (number == line.end() || !number->is_number_integer()) return "has no row number";
    // The stored number must match the position in the list, so a row that was dropped, doubled or
    // moved is reported instead of shifting the texts after it.
    if (number->get<long long>() != expectedRow) {
        return fmt::format("is numbered {} (rows must run 0, 1, 2, ...)", number->dump());
    }
    const auto cells = line.find("cells");
    if (cells == line.end() || !cells->is_array()) return "has no cells";
    if (cells->size() != kLanguageColumns) {
        return fmt::format("has {} cells instead of {}", cells->size(), kLanguageColumns);
    }
    for (int column = 0; column < kLanguageColumns; ++column) {
        const Json& cell = (*cells)[column];
        if (!cell.is_string()) return fmt::format("column {} is not a text", column);
        row[column] = cell.get<std::string>();
        // Checked cell by cell after the copy; a failure can leave the row partly filled, which is
        // harmless because Parse then discards the whole table.
        if (column >= kLanguageSpokenColumns && !row[column].empty()) {
            return fmt::format("column {} must be empty (only columns 0 to 2 hold a language)", column);
        }
    }
    return "";
}

std::string ReadGrid(const Json& grid, const Language_Grid_Shape& shape,
                     std::vector<Language_Table::Row>& rows) {
    if (!grid.is_object()) return fmt::format("grid {} is not an object", shape.name);
    const auto name = grid.find("name");
    if (name == grid.end() || !name->is_string()) return fmt::format("grid {} has no name", shape.name);
    if (name->get<std::string>() != shape.name) {
        return fmt::format("expected grid {} here, found {}", shape.name, name->dump());
    }
    const auto lines = grid.find("rows");
    if (lines == grid.end() || !lines->is_array()) return fmt::format("grid {} has no rows", shape.name);
    if (lines->size() != static_cast<std::size_t>(shape.rows)) {
        return fmt::format("grid {} has {} rows instead of {}", shape.name, lines->size(), shape.rows);
    }
    rows.resize(shape.rows);
    for (int r = 0; r < shape.rows; ++r) {
        const std::string problem = ReadRow((*lines)[r], r, rows[r]);
        // ReadRow's messages are written to follow this prefix, for example "grid X row 4 column 2
        // is not a text".
        if (!problem.empty()) return fmt::format("grid {} row {} {}", shape.name, r, problem);
    }
    return "";
}

}  // namespace

Language_Table_Result Language_Table::Parse(std::string_view json) {
    // With exceptions switched off, malformed input yields a discarded value, which the next line
    // turns into an error result.
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded()) return {std::nullopt, "not valid JSON (or not UTF-8)"};
    const auto grids = document.is_object() ? document.find("grids") : document.end();
    if (grids == document.end() || !grids->is_array()) return {std::nullopt, "no \"grids\" list"};

    Language_Table table;
    table.grids_.resize(kLanguageGridShapes.size());
    for (std::size_t g = 0; g < kLanguageGridShapes.size(); ++g) {
        const Language_Grid_Shape& shape = kLanguageGridShapes[g];
        // Tested inside the loop so the message can name the first absent grid; surplus grids are
        // counted only after the expected ones have been read.
        if (g >= grids->size()) return {std::nullopt, fmt::format("grid {} is missing", shape.name)};
        std::string problem = ReadGrid((*grids)[g], shape, table.grids_[g]);
        if (!problem.empty()) return {std::nullopt, std::move(problem)};
    }
    if (grids->size() > kLanguageGridShapes.size()) {
        return {std::nullopt,
                fmt::format("{} grids instead of {}", grids->size(), kLanguageGridShapes.size())};
    }
    return {std::move(table), ""};
}

const std::string* Language_Table::Cell(Language_Grid_Id grid, int row, int column) const {
    // The grid id is used as an index without a range check, so this relies on a table from Parse,
    // which holds one entry per shape. The returned pointer is valid only as long as the table.
    const auto& rows = grids_[static_cast<std::size_t>(grid)];
    if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
    if (column < 0 || column >= kLanguageColumns) return nullptr;
    return &rows[row][column];
}
