#pragma once

#include "engine/core/Component.h"
#include "texts/Language_Grid.h"

#include <optional>
#include <string_view>

// A label that fills its text from the row its object's name carries: "Btn_2" shows row 2 of its grid.
// Scenes name their label objects by the rows they are to show.
class Word_Label : public engine::Component {
  public:
    void Start() override { Syoki_Set(); }

    // Fills the text once for this scene load. A name without a row, a row outside the grid or a
    // missing text component is logged, and the text keeps what the scene gave it.
    void Syoki_Set();

    // The part between the first and the second underscore, as a decimal number.
    static std::optional<int> RowFromName(std::string_view name);

  protected:
    virtual const Language_Grid& Grid() const = 0;
};
