#pragma once

#include <string>

namespace foundation {

// The save record's example map {"Key1": 50, "Key2": 150, "Key3": 550} in the binary object form that
// save files have always carried for it: a generic string-to-int dictionary with its comparer and
// three entries, followed by zero bytes up to the capacity of the growable buffer that received it
// (256 bytes at first, doubling), all as standard Base64. Nothing in the game reads the map, so the
// record only ever writes this default form or carries a file's text through unchanged.
class SampleDictForm {
  public:
    static const std::string& DefaultText();
};

}  // namespace foundation
