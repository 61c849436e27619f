#pragma once

#include "texts/Language_Other.h"
#include "texts/Word_Label.h"

// A label showing a row of Language_Btn, named by its object ("Btn_3").
class Word_Btn final : public Word_Label {
  protected:
    const Language_Grid& Grid() const override { return Language_Other::Language_Btn; }
};
