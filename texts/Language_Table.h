#pragma once

#include "texts/Language_Grid.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Language_Table_Result;

// The texts of every grid, as read from the text asset. Built once and never changed.
class Language_Table {
  public:
    using Row = std::array<std::string, kLanguageColumns>;

    // The asset is one JSON object: {"grids": [{"name": ..., "rows": [{"row": n, "cells": [7 texts]}]}]},
    // grids in the order of kLanguageGridShapes, rows numbered from 0, columns 3 to 6 empty.
    static Language_Table_Result Parse(std::string_view json);

    // nullptr when the cell lies outside its grid.
    const std::string* Cell(Language_Grid_Id grid, int row, int column) const;

  private:
    std::vector<std::vector<Row>> grids_;
};

struct Language_Table_Result {
    std::optional<Language_Table> table;
    std::string error;  // what is wrong with the asset, naming grid and row; empty on success
};
