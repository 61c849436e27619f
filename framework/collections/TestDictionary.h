#pragma once

#include <cstdint>
#include <string>

#include "framework/collections/SerializableDictionary.h"

namespace com::quenby::loomcraft {

// String keys, 32-bit values: the concrete dictionary that fixes the types for storage.
class TestDictionary : public SerializableDictionary<std::string, std::int32_t> {
  public:
    TestDictionary() = default;
    explicit TestDictionary(Stored stored) : SerializableDictionary(std::move(stored)) {}
};

}  // namespace com::quenby::loomcraft
