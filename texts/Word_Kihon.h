#pragma once

#include "texts/Language_Other.h"
#include "texts/Word_Label.h"

// A label showing a row of Language_Kihon, named by its object ("Kihon_3").
class Word_Kihon final : public Word_Label {
  protected:
    const Language_Grid& Grid() const override { return Language_Other::Language_Kihon; }
};
