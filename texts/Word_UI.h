#pragma once

#include "texts/Language_Other.h"
#include "texts/Word_Label.h"

// A label showing a row of Language_UI, named by its object ("UI_3").
class Word_UI final : public Word_Label {
  protected:
    const Language_Grid& Grid() const override { return Language_Other::Language_UI; }
};
