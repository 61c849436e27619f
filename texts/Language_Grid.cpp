/*
 * Looks up one cell of the shared text table; a read outside the grid is logged with its position
 * and the grid's size.
 */
#include "texts/Language_Grid.h"

#include "engine/core/Log.h"
#include "texts/Language_Other.h"

#include <fmt/format.h>

const std::string& Language_Grid::operator()(int row, int column) const {
    // Static because the caller receives a reference, which must stay valid after the return.
    static const std::string empty;
    const std::string* cell = Language_Other::Table().Cell(id_, row, column);
    if (cell != nullptr) return *cell;
    engine::Log::Error(fmt::format("{}[{}, {}] is outside the text table ({} rows, {} columns)", Name(), row,
                                   column, Rows(), kLanguageColumns));
    return empty;
}
