#pragma once

#include <any>

namespace com::quenby::loomcraft {

// One pair of a dictionary with its key and value types erased, as the untyped surface hands it out.
struct DictionaryEntry {
    std::any Key;
    std::any Value;
};

}  // namespace com::quenby::loomcraft
